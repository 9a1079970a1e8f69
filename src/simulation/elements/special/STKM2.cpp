/*
 * Builds the second player's figure on the shared base and steps it with a state of its own,
 * stickman2.
 */
#include "simulation/elements/special/Special.h"

Element_STKM2::Element_STKM2() : Element(Element_STKM::Figure()) {
    Identifier = "DEFAULT_PT_STKM2";
    Name = "STK2";
    Description = "Second stickman. Don't kill him! Control with wasd.";
    Colour = 0x6464FF;
    Update = &UpdateFunc;
}

int Element_STKM2::UpdateFunc(UpdateContext& self) {
    Element_STKM::StepStickman(self.sim.stickman2, self);
    return 0;
}
