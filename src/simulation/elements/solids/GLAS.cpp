/*
 * Breaks glass into PT_BGLA on a sudden change of pressure, which FeelsPressureJump detects with
 * 0.25 as its limit. Heat above 1973 turns it into PT_LAVA instead.
 */
#include "simulation/elements/solids/Solids.h"

#include "simulation/elements/common/Breaking.h"

Element_GLAS::Element_GLAS() : Element(FixedSolid()) {
    Identifier = "DEFAULT_PT_GLAS";
    Name = "GLAS";
    Description = "Glass. Meltable. Shatters under pressure, and refracts photons.";
    Colour = 0x404040;
    Properties |= PROP_NEUTPASS | PROP_HOT_GLOW | PROP_SPARKSETTLE;
    Hardness = 0;
    HeatConduct = 150;
    HighTemperature = 1973.0f;
    HighTemperatureTransition = PT_LAVA;
    Update = &UpdateFunc;
}

int Element_GLAS::UpdateFunc(UpdateContext& self) {
    if (FeelsPressureJump(self, 0.25f))
        self.Become(PT_BGLA);
    return 0;
}
