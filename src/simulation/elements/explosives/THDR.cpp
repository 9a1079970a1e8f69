/*
 * Spends a bolt on what lies within two cells. UpdateFunc shows each neighbour to DischargeInto,
 * which sparks an idle conductor, ignores some types and answers the rest with a blow of pressure.
 * The particle is removed only after the whole walk.
 */
#include "simulation/elements/explosives/Explosives.h"

namespace {

/// Tells whether meeting this neighbour uses the bolt up.
bool DischargeInto(const UpdateContext& self, const Neighbour& other) {
    const bool isIdleConductor =
        self.sim.elements[other.type].Has(PROP_CONDUCTS) && other.part.life == 0;
    // PT_WATR and PT_SLTW get no spark even if they conduct; they fall through to the pressure
    // blow.
    if (isIdleConductor && !IsOneOf(other.type, PT_WATR, PT_SLTW) && other.part.ctype != PT_SPRK) {
        self.sim.Spark(other);
        return true;
    }
    if (IsOneOf(other.type, PT_CLNE, PT_THDR, PT_SPRK, PT_DMND, PT_FIRE))
        return false;

    self.Pressure() += 100.0f;
    const bool startsFire = self.sim.legacyHeat && rng::OneIn(200);
    if (startsFire) {
        self.part.life = FreshFlameLife();
        self.Become(PT_FIRE);
    }
    // A bolt that has become fire lives on as a flame, unless another neighbour uses it up in the
    // same walk.
    return !startsFire;
}

} // namespace

Element_THDR::Element_THDR() : Element(EnergyParticle(SC_EXPLOSIVE)) {
    Identifier = "DEFAULT_PT_THDR";
    Name = "THDR";
    Description = "Lightning! Very hot, inflicts damage upon most materials, and transfers current "
                  "to metals.";
    Colour = 0xFFFFA0;
    State = ST_NONE;
    Properties = TYPE_PART;
    Loss = 0.3f;
    Gravity = 0.6f;
    Diffusion = 0.62f;
    Weight = 1;
    Temperature = 9273.15f;
    HeatConduct = 1;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_THDR::UpdateFunc(UpdateContext& self) {
    bool isSpent = false;
    // The walk does not stop at the first discharge, so one bolt can spark several conductors and
    // add 100 of pressure for each of several other neighbours.
    self.ForEachNeighbour<2>([&](Neighbour other) { isSpent |= DischargeInto(self, other); });
    return isSpent ? self.Die() : 0;
}

LookHolds Element_THDR::GraphicsFunc(const GraphicsContext&, Look& look) {
    look.fire = {144, 192, 255, 160};
    look.pixelMode |= FIRE_ADD;
    return LookHolds::ForElement;
}
