/*
 * Copies the element it has learnt into the cells around it while powered. LearnAndClone does this
 * for PBCN too, which passes in its own power state. What was learnt is kept in `ctype`, with
 * `tmp` holding the variant for PT_LIFE. Photons and PT_LIFE fill every free cell around, while
 * other types go through CloneOnce.
 */
#include "simulation/elements/common/Cloning.h"
#include "simulation/elements/common/Power.h"
#include "simulation/elements/powered/Powered.h"

namespace {

void RadiatePhotons(const UpdateContext& self) {
    constexpr int Speed = 3;
    self.ForEachOffset<1>([&](int dx, int dy) {
        Particle* photon = self.CreateAt(dx, dy, PT_PHOT);
        if (!photon)
            return;
        // The offset doubles as the direction, so photons fly outwards: the cell at (1, -1) gets
        // velocity (3, -3).
        photon->vx = Speed * dx;
        photon->vy = Speed * dy;
        // A later slot still gets its turn in this frame, and would run ahead of the others.
        if (photon > &self.part)
            photon->flags |= FLAG_SKIPMOVE;
    });
}

} // namespace

Element_PCLN::Element_PCLN() : Element(FixedSolid(SC_POWERED)) {
    Identifier = "DEFAULT_PT_PCLN";
    Name = "PCLN";
    Description = "Powered clone. When activated, duplicates any particles it touches.";
    Colour = 0x3B3B0A;
    State = ST_NONE;
    Properties |= PROP_NOCTYPEDRAW;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

void Element_PCLN::LearnAndClone(const UpdateContext& self, bool isOn) {
    Particle& clone = self.part;
    if (!HasLearnt(self)) {
        ForEachTouching(self, [&](Neighbour other) {
            // Spark and the two switching conductors are passed over, so wiring the clone up does
            // not teach it its own wires.
            if (!IsUnclonable(other.type) && !IsOneOf(other.type, PT_SPRK, PT_PSCN, PT_NSCN))
                LearnToClone(clone, other);
        });
    }
    // Learning is already done at this point, so a clone that is off still remembers its element
    // for later.
    if (!isOn || !self.sim.IsEnabledElement(clone.ctype))
        return;

    if (clone.ctype == PT_PHOT) {
        RadiatePhotons(self);
    } else if (clone.ctype == PT_LIFE) {
        // Packs the variant into the type, as creation takes only one value.
        const int type = WithCreationValue(PT_LIFE, clone.tmp);
        self.ForEachOffset<1, Centre::Included>(
            [&](int dx, int dy) { self.CreateAt(dx, dy, type); });
    } else {
        CloneOnce(self);
    }
}

int Element_PCLN::UpdateFunc(UpdateContext& self) {
    PullPower(self, PT_PCLN);
    // Only a full charge clones; a clone whose charge is still fading glows but makes nothing.
    LearnAndClone(self, self.part.life == PowerOn);
    return 0;
}

LookHolds Element_PCLN::GraphicsFunc(const GraphicsContext& self, Look& look) {
    look.colour.R += 10 * PowerBrightness(self.part.life);
    look.colour.G += 10 * PowerBrightness(self.part.life);
    return LookHolds::ForParticle;
}
