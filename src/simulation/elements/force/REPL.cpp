/*
 * Acts on eleven randomly drawn cells within ten of itself each update, handing each to
 * Element_FRAY::PushCell with a direction that points away from this particle.
 */
#include "simulation/elements/force/Force.h"

Element_REPL::Element_REPL() : Element(FixedSolid(SC_FORCE)) {
    Identifier = "DEFAULT_PT_REPL";
    Name = "RPEL";
    Description = "Repels or attracts particles based on its temperature.";
    Colour = 0x99CC00;
    State = ST_NONE;
    Temperature = 293.15f;
    HeatConduct = 0;
    Update = &UpdateFunc;
}

int Element_REPL::UpdateFunc(UpdateContext& self) {
    constexpr int Samples = 11;
    constexpr int Reach = 10;
    for (int sample = 0; sample < Samples; ++sample) {
        const int dx = rng::Between(-Reach, Reach);
        const int dy = rng::Between(-Reach, Reach);
        // The own cell gives no direction, so that draw is dropped. An offset of (-7, 4) becomes
        // the direction (-1, 1).
        if (dx || dy)
            Element_FRAY::PushCell(self, self.x + dx, self.y + dy, {FloatSign(dx), FloatSign(dy)});
    }
    return 0;
}
