/*
 * Sets up a clone that pressure can break loose, and leaves the cloning itself to CLNE.
 */
#include "simulation/elements/common/Cloning.h"
#include "simulation/elements/special/Special.h"

Element_BCLN::Element_BCLN() : Element(FixedSolid(SC_SPECIAL)) {
    Identifier = "DEFAULT_PT_BCLN";
    Name = "BCLN";
    Description = "Breakable Clone.";
    Colour = 0xFFD040;
    State = ST_NONE;
    Properties |= PROP_LIFE_DEC | PROP_LIFE_KILL_DEC | PROP_DRAWONCTYPE | PROP_NOCTYPEDRAW;
    AirLoss = 0.97f;
    Loss = 0.5f;
    Hardness = 12;
    Update = &UpdateFunc;
}

int Element_BCLN::UpdateFunc(UpdateContext& self) {
    // `life` is handed over as the state of the break, and cloning follows whatever the outcome.
    BreakLooseUnderPressure(self, self.part.life);
    return Element_CLNE::UpdateFunc(self);
}
