/*
 * Takes particles out of the simulation and stores them in portal slots. The particle's
 * temperature picks the channel, and each side of the portal has its own slots there. An update
 * offers each neighbour to its side's slots, then animates the orbiting sparks, whose distances
 * and angles are packed into `life` and `ctype`.
 */
#include "simulation/elements/common/Cargo.h"
#include "simulation/elements/special/Special.h"

namespace {

int RandomOrbitBytes() {
    // Unsigned, so that the product may wrap around without undefined behaviour.
    unsigned product = 1;
    for (int draw = 0; draw < 3; ++draw)
        product *= unsigned(rng::Next());
    return int(product);
}

void SpiralInwards(int& distance, int& angle) {
    // A spark at 130 reaches 10 after ten steps; the next takes it to -2, and it starts again far
    // out at a random angle.
    distance -= 12;
    if (distance > 0) {
        angle = (angle + 2) % 255;
    } else {
        distance = rng::Between(128, 255);
        angle = rng::Below(255);
    }
}

/// False when there is no room. A spark leaves its conductor behind.
bool SendThroughPortal(Simulation& sim, const Neighbour& other, PortalSlots& slots) {
    // Happens before a slot is sought, so the particle is cut loose even if it then has to stay.
    CutLoose(sim, other.index);
    Particle* slot = FirstFreeSlot(slots);
    if (!slot)
        return false;
    *slot = other.part;
    // A spark keeps its conductor's type in `ctype`, so the cell returns to that instead of being
    // emptied.
    if (other.type == PT_SPRK)
        sim.PartChangeType(other, other.part.ctype);
    else
        sim.PartKill(other.index);
    return true;
}

} // namespace

Element_PRTI::Element_PRTI() : Element(FixedSolid(SC_SPECIAL)) {
    Identifier = "DEFAULT_PT_PRTI";
    Name = "PRTI";
    Description =
        "Portal IN. Particles go in here. Also has temperature dependent channels. (same as WIFI)";
    Colour = 0xEB5917;
    HotAir = -0.005f;
    Hardness = 0;
    HeatConduct = 0;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

// Shared stepping for the sparks of a portal, with the motion passed in as `moveSpark`.
void Element_PRTI::Animate(Particle& portal, bool isActive,
                           void (*moveSpark)(int& distance, int& angle)) {
    // Zeros mark a resting portal, and they make the next active update draw fresh orbits.
    if (!isActive) {
        portal.life = 0;
        portal.ctype = 0;
        return;
    }
    if (!portal.life)
        portal.life = RandomOrbitBytes();
    if (!portal.ctype)
        portal.ctype = RandomOrbitBytes();

    Orbits orbits = Simulation::UnpackOrbitBytes(portal);
    for (std::size_t spark = 0; spark < orbits.distances.size(); ++spark)
        moveSpark(orbits.distances[spark], orbits.angles[spark]);
    Simulation::PackOrbitBytes(portal, orbits);
}

int Element_PRTI::UpdateFunc(UpdateContext& self) {
    // The channel is worked out anew each time, so heating or cooling the portal moves it to
    // another one.
    self.part.tmp = ChannelOf(self.part.temp);
    auto& channel = self.sim.portalStore[self.part.tmp];

    bool isActive = false;
    for (std::size_t side = 0; side < PortalDirections.size(); ++side) {
        const auto [dx, dy] = PortalDirections[side];
        const MapEntry ordinary = self.EntryAt(dx, dy);
        // One empty cell beside the portal is enough to keep it active, even if nothing is sent.
        isActive |= !ordinary;
        const bool fits = ordinary && (ordinary.Type() == PT_SPRK ||
                                       self.sim.elements[ordinary.Type()].Has(LooseMatter));
        // Solids that cannot travel are passed over, and the energy layer of the same cell is
        // tried instead.
        const auto other =
            fits ? self.NeighbourAt(dx, dy) : self.NeighbourAt<Layer::Energy>(dx, dy);
        // Stickmen and other figures are not sent.
        if (other && !IsFigure(other->type))
            isActive |= SendThroughPortal(self.sim, *other, channel[side]);
    }
    Animate(self.part, isActive, SpiralInwards);
    return 0;
}

LookHolds Element_PRTI::GraphicsFunc(const GraphicsContext&, Look& look) {
    look.fire = {255, 0, 0, 8};
    // Clears the old drawing mode before setting the additive one, as the two share the PMODE
    // bits.
    look.pixelMode = (look.pixelMode & ~PMODE) | PMODE_ADD | EFFECT_GRAVIN | EFFECT_DBGLINES;
    // Nothing here depends on the particle, so the look holds for the whole element.
    return LookHolds::ForElement;
}
