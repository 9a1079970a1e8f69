/*
 * Keeps the state of a switch in its life, which counts down each turn, holds at PowerOn and ends
 * at PowerOff. On and off both spread between switches within two cells, and a switch at PowerOn
 * takes sparks from conductors other than PSCN and NSCN. Crossing rays come last and toggle the
 * result.
 */
#include "simulation/elements/common/Power.h"
#include "simulation/elements/electronics/Electronics.h"

namespace {

/// Crossing rays switch it on again only once it has faded below this.
constexpr int RaysSwitchOnBelow = 6;

// Needs both upper corners empty and an erasing ray on each axis, one above or below and one to
// the left or right.
bool LiesInCrossingRays(const UpdateContext& self) {
    const auto isErasing = [&](int dx, int dy) {
        const auto other = self.NeighbourAt(dx, dy);
        return other && other->type == PT_BRAY && other->part.tmp == Element_BRAY::Erasing;
    };
    return !self.EntryAt(-1, -1) && !self.EntryAt(1, -1) && (isErasing(0, -1) || isErasing(0, 1)) &&
           (isErasing(1, 0) || isErasing(-1, 0));
}

} // namespace

Element_SWCH::Element_SWCH() : Element(FixedSolid(SC_ELEC)) {
    Identifier = "DEFAULT_PT_SWCH";
    Name = "SWCH";
    Description = "Only conducts when switched on. (PSCN switches on, NSCN switches off)";
    Colour = 0x103B11;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_SWCH::UpdateFunc(UpdateContext& self) {
    int& life = self.part.life;
    if (life > PowerOff && life != PowerOn)
        --life;

    self.ForEachNeighbour<2>([&](Neighbour other) {
        const int otherLife = other.part.life;
        if (other.type == PT_SWCH) {
            // `life` is a reference and can change during the walk: an off switch that copies a
            // neighbour's power is judged as on by the next neighbour, and fades if that one is
            // fading.
            const bool follows = life == PowerOff ? otherLife >= PowerOn
                                                  : life >= PowerOn && IsPowerFading(otherLife);
            if (follows && !self.IsInsulatedFrom(other))
                life = life == PowerOff ? otherLife : PowerFading;
        } else if (other.type == PT_SPRK && life == PowerOn && otherLife > 0 &&
                   !IsOneOf(other.part.ctype, PT_PSCN, PT_NSCN) && !self.IsInsulatedFrom(other)) {
            self.sim.Spark(self);
        }
    });

    if (self.part.type && LiesInCrossingRays(self)) {
        if (life == PowerOn)
            life = PowerFading;
        else if (life < RaysSwitchOnBelow)
            life = Warming;
    }
    return 0;
}

LookHolds Element_SWCH::GraphicsFunc(const GraphicsContext& self, Look& look) {
    if (self.part.life >= PowerOn) {
        look.colour = {17, 217, 24};
        look.pixelMode |= PMODE_GLOW;
    }
    return LookHolds::ForParticle;
}
