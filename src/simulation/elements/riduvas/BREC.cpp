/*
 * Heats the particle in proportion to pressure while its `life` is non-zero, until it is hot
 * enough for a rare change into PT_EXOT.
 */
#include "simulation/elements/riduvas/Riduvas.h"

#include "simulation/elements/radioactive/Radioactive.h"

Element_BREC::Element_BREC() : Element(HeavyRiduva()) {
    Identifier = "DEFAULT_PT_BREC";
    Name = "BREL";
    Description = "Broken electronics. Formed from EMP blasts, and when constantly sparked while "
                  "under pressure, turns to EXOT.";
    Colour = 0x707060;
    Properties |= PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
    Gravity = 0.18f;
    Meltable = 2;
    Hardness = 2;
    HeatConduct = 211;
    Update = &UpdateFunc;
}

int Element_BREC::UpdateFunc(UpdateContext& self) {
    const float pressure = self.Pressure();
    // Written as a negation so that a NaN pressure also returns here and never reaches `temp`.
    if (!self.part.life || !(pressure > 10.0f))
        return 0;
    if (self.part.temp > 9000.0f && pressure > 30.0f && rng::OneIn(200)) {
        if (!self.Become(PT_EXOT))
            return 0;
        self.part.life = Element_EXOT::Uncharged;
    }
    // A pressure of 40 adds 5 degrees per update.
    self.part.temp += 0.125f * pressure;
    return 0;
}
