/*
 * Slows its neighbours by handing the routine of PT_ACEL a factor below 1.
 */
#include "simulation/elements/force/Force.h"

#include <algorithm>

Element_DCEL::Element_DCEL() : Element(FixedSolid(SC_FORCE)) {
    Identifier = "DEFAULT_PT_DCEL";
    Name = "DCEL";
    Description = "Decelerator, slows down nearby elements.";
    Colour = 0x99CC00;
    State = ST_NONE;
    Graphics = &Element_ACEL::GraphicsFunc;
    Update = &UpdateFunc;
}

int Element_DCEL::UpdateFunc(UpdateContext& self) {
    const int percent = self.part.life;
    // Life 25 gives 0.75, and 100 or more gives 0, a dead stop. Without the clamp a larger life
    // would reverse the motion. The default is 1 / 1.1.
    Element_ACEL::ScaleSpeedsBeside(self, percent ? 1 - Rounded(0.01f * std::clamp(percent, 0, 100))
                                                  : 0.9090909f);
    return 0;
}
