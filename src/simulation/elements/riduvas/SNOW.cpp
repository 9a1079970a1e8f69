#include "simulation/elements/riduvas/Riduvas.h"

#include "simulation/elements/solids/Solids.h"

Element_SNOW::Element_SNOW() : Element(LightRiduva()) {
    Identifier = "DEFAULT_PT_SNOW";
    Name = "SNOW";
    Description = "Light particles. Created when ICE breaks under pressure.";
    Colour = 0xC0E0FF;
    Properties |= PROP_NEUTPASS | PROP_LIFE_DEC;
    AirDrag = 0.01f;
    Loss = 0.9f;
    Collision = -0.1f;
    Gravity = 0.05f;
    Diffusion = 0.01f;
    HotAir = -0.00005f;
    Hardness = 20;
    Weight = 50;
    Temperature = 265.15f;
    HeatConduct = 46;
    HighTemperature = 273.0f;
    HighTemperatureTransition = SpecialTransition;
    Update = &UpdateFunc;
}

int Element_SNOW::UpdateFunc(UpdateContext& self) {
    Element_ICEI::KeepFreezing(self.part);
    self.ForEachNeighbour<1>([&](Neighbour other) {
        if (IsOneOf(other.type, PT_SALT, PT_SLTW) && rng::OneIn(333)) {
            self.Become(PT_SLTW);
            self.sim.PartChangeType(other, PT_SLTW);
        }
    });
    return 0;
}
