#include "simulation/elements/riduvas/Riduvas.h"

Element_FRZZ::Element_FRZZ() : Element(LightRiduva()) {
    Identifier = "DEFAULT_PT_FRZZ";
    Name = "FRZZ";
    Description =
        "Freeze riduva. When melted, forms ice that always cools. Spreads with regular water.";
    Colour = 0xC0E0FF;
    AirDrag = 0.01f;
    Loss = 0.9f;
    Collision = -0.1f;
    Gravity = 0.05f;
    Diffusion = 0.01f;
    HotAir = -0.00005f;
    Hardness = 20;
    Weight = 50;
    Temperature = 253.15f;
    HeatConduct = 46;
    HighPressure = 1.8f;
    HighPressureTransition = PT_SNOW;
    LowTemperature = 50.0f;
    LowTemperatureTransition = PT_ICEI;
    HighTemperature = 273.15f;
    HighTemperatureTransition = PT_WATR;
    Update = &UpdateFunc;
}

int Element_FRZZ::UpdateFunc(UpdateContext& self) {
    const bool dissolved = self.AnyNeighbour<1>([&](Neighbour other) {
        if (other.type != PT_WATR || !rng::OneIn(20))
            return false;
        if (self.sim.PartChangeType(other, PT_FRZW))
            other.part.life = 100;
        return true;
    });
    return dissolved ? self.Die() : 0;
}
