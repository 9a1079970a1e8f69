/*
 * Turns adjacent PT_WATR into PT_FRZW and dies in the exchange. Its own transitions lead to snow
 * under pressure, ice in deep cold and water when warmed.
 */
#include "simulation/elements/riduvas/Riduvas.h"

Element_FRZZ::Element_FRZZ() : Element(Element_SNOW::Flake()) {
    Identifier = "DEFAULT_PT_FRZZ";
    Name = "FRZZ";
    Description =
        "Freeze riduva. When melted, forms ice that always cools. Spreads with regular water.";
    Colour = 0xC0E0FF;
    Temperature = 253.15f;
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
        // Counts as dissolved whether or not the type change went through, so the 1 in 20 draw
        // alone decides this particle's death.
        return true;
    });
    return dissolved ? self.Die() : 0;
}
