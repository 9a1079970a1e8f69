#include "simulation/elements/electronics/Electronics.h"

namespace {

bool AcceptsBatterySpark(const Simulation& sim, const Neighbour& other) {
    return sim.elements[other.type].Has(PROP_CONDUCTS) && other.part.life == 0 &&
           !IsOneOf(other.type, PT_WATR, PT_SLTW, PT_NTCT, PT_PTCT, PT_INWR);
}

} // namespace

Element_BTRY::Element_BTRY() : Element(FixedSolid(SC_ELEC)) {
    Identifier = "DEFAULT_PT_BTRY";
    Name = "BTRY";
    Description = "Generates infinite electricity.";
    Colour = 0x858505;
    HighTemperature = 2273.0f;
    HighTemperatureTransition = PT_PLSM;
    Update = &UpdateFunc;
}

int Element_BTRY::UpdateFunc(UpdateContext& self) {
    self.ForEachNeighbour<2>([&](Neighbour other) {
        if (!other.IsCorner() && AcceptsBatterySpark(self.sim, other) &&
            !self.IsInsulatedFrom(other))
            self.sim.Spark(other);
    });
    return 0;
}
