/*
 * Sets up the first player's figure and the traits that other figures build on. Figure supplies
 * the common element, the constructor adds the identity, and each update hands stickman1 to
 * StepStickman, which does the actual work.
 */
#include "simulation/elements/special/Special.h"

Element_STKM::Element_STKM() : Element(Figure()) {
    Identifier = "DEFAULT_PT_STKM";
    Name = "STKM";
    Description = "Stickman. Don't kill him! Control with the arrow keys.";
    Colour = 0xFFE0A0;
    Update = &UpdateFunc;
}

Element Element_STKM::Figure() {
    Element figure = FixedSolid(SC_SPECIAL);
    figure.Advection = 0.5f;
    figure.AirLoss = 0.2f;
    figure.Loss = 1;
    figure.Hardness = 0;
    figure.Weight = 50;
    figure.Temperature = 309.75f;
    figure.HeatConduct = 0;
    figure.State = ST_NONE;
    figure.Properties = PROP_NOCTYPEDRAW;
    figure.HighTemperature = 620.0f;
    figure.HighTemperatureTransition = PT_FIRE;
    figure.Graphics = &GraphicsFunc;
    return figure;
}

int Element_STKM::UpdateFunc(UpdateContext& self) {
    StepStickman(self.sim.stickman1, self);
    return 0;
}

LookHolds Element_STKM::GraphicsFunc(const GraphicsContext&, Look& look) {
    look.pixelMode = PSPEC_STICKMAN;
    // The cell itself gets no colour, which leaves the stickman mode to show the figure.
    look.colour = {0, 0, 0, 0};
    return LookHolds::ForElement;
}
