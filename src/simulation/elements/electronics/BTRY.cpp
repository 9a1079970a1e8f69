/*
 * Offers a spark in every update to the neighbours within two cells, corners left out; OfferSpark
 * turns down those that are insulated, choosy or still resting.
 */
#include "simulation/elements/common/Sparks.h"
#include "simulation/elements/electronics/Electronics.h"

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
        if (!other.IsCorner())
            OfferSpark(self, other);
    });
    return 0;
}
