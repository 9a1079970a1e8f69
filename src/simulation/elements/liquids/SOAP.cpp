/*
 * Simulates soap as a liquid that pressure turns into bubbles. The Bubble bit in `ctype` chooses
 * the behaviour for the frame. Loose bubble particles link up in SeekLink, grow their ring in
 * Join, are held in shape by springs, and fall back to liquid in BurstUnlessInRing when they end
 * up without both links. The links are slot indices stored on both partners, so a change to one
 * side must be matched on the other. In either state the soap also fades the decoration colour of
 * what is near it.
 */
#include "simulation/elements/common/Springs.h"
#include "simulation/elements/liquids/Liquids.h"

namespace {

/// A bubble is a ring of particles, each linked forward by `tmp` and back by `tmp2`. Nothing breaks
/// it until its `life` has run out, or while it is at absolute zero.
namespace soap {

// In `ctype`, beside the bits of the links.
constexpr int Bubble = 1;
constexpr int BothLinks = SoapLinkedForward | SoapLinkedBack;

// False for a null particle, so the result of a failed partner lookup can be passed straight in.
bool HasAll(const Particle* part, int bits) {
    return part && (part->ctype & bits) == bits;
}

/// Slowed, and lifted against gravity.
Vec2 Drift(const Particle& part) {
    // With nothing else acting, repeated calls settle at 0.1 upwards: from rest the vertical speed
    // goes to -0.05, then -0.075, and so on towards -0.1.
    return (VelocityOf(part) - Vec2{0, 0.1f}) * 0.5f;
}

void ActAsLiquid(UpdateContext& self) {
    // Suction counts as much as pressure. The ten frames of `life` give the new bubble time to
    // link up before it can burst or be pricked.
    if (std::abs(self.Pressure()) > 0.5f) {
        self.part.ctype = Bubble;
        self.part.life = 10;
    }
    self.ForEachNeighbour<2>([&](Neighbour other) {
        if (other.type != PT_OIL)
            return;
        // Both particles leave with the same velocity, so soap and oil move as one. With several
        // oil neighbours, each average starts from the result of the one before.
        const Vec2 shared = (Drift(self.part) + VelocityOf(other.part)) * 0.5f;
        SetVelocity(self.part, shared);
        SetVelocity(other.part, shared);
    });
}

// Keeps a particle that has both links, unless its ring is only two long. One with a single link
// or none turns back into liquid, after its partner has been released.
void BurstUnlessInRing(UpdateContext& self) {
    Particle& part = self.part;
    const int links = part.ctype & BothLinks;
    if (links == BothLinks) {
        const Particle* next = self.sim.SoapPartner(part.tmp);
        // Two particles that name each other as next enclose nothing, so their bonds are undone.
        const bool isMerePair = HasAll(next, BothLinks) && next->tmp == self.index;
        if (isMerePair)
            self.sim.UnlinkBonds(self.index);
        return;
    }
    // With one link, only the field of that link holds a valid index; the other may be stale. With
    // no links the value goes unused.
    const int partner = links == SoapLinkedForward ? part.tmp : part.tmp2;
    if (links && self.sim.SoapPartner(partner))
        self.sim.UnlinkBonds(partner);
    part.ctype = 0;
}

// Makes another bubble particle the next one in the chain, writing both ends of the link together.
void SeekLink(UpdateContext& self) {
    self.ForEachNeighbour<2>([&](Neighbour other) {
        // The masked test wants Bubble set and SoapLinkedBack clear, so a particle that already
        // has a predecessor is not taken away from it.
        if (other.type != PT_SOAP || (other.part.ctype & (Bubble | SoapLinkedBack)) != Bubble)
            return;
        self.part.ctype |= SoapLinkedForward;
        self.part.tmp = other.index;
        other.part.ctype |= SoapLinkedBack;
        other.part.tmp2 = self.index;
    });
}

/// Takes a lone particle into the ring, or splices the ring of a linked one into it.
void Join(UpdateContext& self, const Neighbour& other) {
    Particle& part = self.part;
    const bool isLone = other.part.ctype == Bubble;
    // The neighbours along this particle's own links are excluded, since splicing them in again
    // would corrupt the ring.
    const bool isOtherRing = other.part.ctype == (Bubble | BothLinks) && other.index != part.tmp &&
                             other.index != part.tmp2;
    if (!isLone && !isOtherRing)
        return;

    // The last particle of what is inserted. With A before B, a lone C gives A, C, B. For a ring
    // in which E leads to D, meeting D gives A, D, ..., E, B. It must be read before `tmp2` of the
    // other is overwritten below.
    const int farEnd = isLone ? other.index : other.part.tmp2;
    if (Particle* next = self.sim.SoapPartner(part.tmp))
        next->tmp2 = farEnd;
    // Has to run while `part.tmp` still names the old next particle.
    if (Particle* end = self.sim.SoapPartner(farEnd))
        end->tmp = part.tmp;
    part.tmp = other.index;
    other.part.tmp2 = self.index;
    other.part.ctype = Bubble | BothLinks;
}

void MeetSurroundings(UpdateContext& self) {
    const auto pricks = [&](int type) {
        return type != PT_SOAP && type != PT_GLAS && self.sim.elements[type].State != ST_GAS;
    };
    // At absolute zero nothing pricks the bubble, but it can still join with other soap.
    const bool isFragile = self.part.temp > 0;
    self.ForEachOffset<2>([&](int dx, int dy) {
        const auto other = self.NeighbourAt(dx, dy);
        if (isFragile &&
            (self.sim.wallMap.AtCell(self.x + dx, self.y + dy) || (other && pricks(other->type))))
            self.sim.UnlinkBonds(self.index);
        else if (other && other->type == PT_SOAP)
            Join(self, *other);
    });
}

// The two accelerations are equal and opposite, so the spring adds no net motion to the pair.
void PullTogether(Particle& a, Particle& b, float restLength, float stiffness) {
    const Vec2 span = PositionOf(a) - PositionOf(b);
    const float factor = stiffness * SpringFactor(span, restLength);
    Accelerate(b, span * -factor);
    Accelerate(a, span * factor);
}

/// A second, longer spring further along keeps the skin taut.
void ApplySprings(UpdateContext& self) {
    Particle* next = self.sim.SoapPartner(self.part.tmp);
    if (!next)
        return;
    PullTogether(self.part, *next, 3, 1);
    Particle* afterNext = self.sim.SoapPartner(next->tmp);
    // The check also covers a missing second partner, so `afterNext` is dereferenced only when it
    // exists.
    if (HasAll(next, Bubble | SoapLinkedForward) && HasAll(afterNext, Bubble | SoapLinkedForward))
        PullTogether(*afterNext, *next, 9, 0.5f);
}

// Bursting comes first, then linking, then the springs, so that the springs act on the links as
// they now stand. At absolute zero the bursting and drifting are skipped, while linking and
// springs go on.
void ActAsBubble(UpdateContext& self) {
    Particle& part = self.part;
    if (part.temp > 0) {
        if (part.life <= 0)
            BurstUnlessInRing(self);
        SetVelocity(part, Drift(part));
    }
    if (!(part.ctype & SoapLinkedForward))
        SeekLink(self);
    // A link just made is tested at once.
    if (part.ctype & SoapLinkedForward && part.life <= 0)
        MeetSurroundings(self);
    if (part.ctype & SoapLinkedForward)
        ApplySprings(self);
}

void Wash(UpdateContext& self) {
    self.ForEachNeighbour<2>([](Neighbour other) {
        if (other.type == PT_SOAP || !other.part.dcolour)
            return;
        Rgba paint = Rgba::FromArgb(other.part.dcolour);
        // Integer division rounds down, so repeated washing ends at nothing: 255 becomes 216, then
        // 183, and a 1 becomes 0. Alpha fades along with the colours.
        for (int* channel : {&paint.R, &paint.G, &paint.B, &paint.A})
            *channel = *channel * 85 / 100;
        other.part.dcolour = paint.ToArgb();
    });
}

} // namespace soap

} // namespace

Element_SOAP::Element_SOAP() : Element(Liquid()) {
    Identifier = "DEFAULT_PT_SOAP";
    Name = "SOAP";
    Description = "Soap. Creates bubbles. Washes off deco color.";
    Colour = 0xF5F5DC;
    Weight = 35;
    Temperature = 293.15f;
    Properties |= PROP_NEUTPENETRATE | PROP_LIFE_DEC;
    HighTemperature = -1;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_SOAP::UpdateFunc(UpdateContext& self) {
    if (self.part.ctype & soap::Bubble)
        soap::ActAsBubble(self);
    else
        soap::ActAsLiquid(self);
    soap::Wash(self);
    return 0;
}

LookHolds Element_SOAP::GraphicsFunc(const GraphicsContext&, Look& look) {
    look.pixelMode |= EFFECT_LINES | PMODE_BLUR;
    return LookHolds::ForElement;
}
