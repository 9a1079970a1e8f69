/*
 * Defines snow together with the slow-falling base it shares with FRZZ, and lets salt turn it into
 * salt water. Both constructors start from Flake() and then override what differs.
 */
#include "simulation/elements/riduvas/Riduvas.h"

#include "simulation/elements/solids/Solids.h"

Element_SNOW::Element_SNOW() : Element(Flake()) {
    Identifier = "DEFAULT_PT_SNOW";
    Name = "SNOW";
    Description = "Light particles. Created when ICE breaks under pressure.";
    Colour = 0xC0E0FF;
    Properties |= PROP_NEUTPASS | PROP_LIFE_DEC;
    Temperature = 265.15f;
    HighTemperature = 273.0f;
    HighTemperatureTransition = SpecialTransition;
    Update = &UpdateFunc;
}

Element Element_SNOW::Flake() {
    Element flake = LightRiduva();
    flake.AirDrag = 0.01f;
    flake.Loss = 0.9f;
    flake.Collision = -0.1f;
    flake.Gravity = 0.05f;
    flake.Diffusion = 0.01f;
    flake.HotAir = -0.00005f;
    flake.Hardness = 20;
    flake.Weight = 50;
    flake.HeatConduct = 46;
    return flake;
}

int Element_SNOW::UpdateFunc(UpdateContext& self) {
    // Cools only snow whose `ctype` is PT_FRZW, by one degree per update, which works against its
    // melting.
    Element_ICEI::KeepFreezing(self.part);
    self.ForEachNeighbour<1>([&](Neighbour other) {
        // Drawn once per salty neighbour, so more contact means faster melting.
        if (IsOneOf(other.type, PT_SALT, PT_SLTW) && rng::OneIn(333)) {
            self.Become(PT_SLTW);
            self.sim.PartChangeType(other, PT_SLTW);
        }
    });
    return 0;
}
