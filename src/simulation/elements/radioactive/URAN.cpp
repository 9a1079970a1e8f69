/*
 * Defines a falling grain that heats itself under positive pressure.
 */
#include "simulation/elements/radioactive/Radioactive.h"

Element_URAN::Element_URAN() : Element(HeavyRiduva(SC_NUCLEAR)) {
    Identifier = "DEFAULT_PT_URAN";
    Name = "URAN";
    Description = "Heavy particles. Generates heat under pressure.";
    Colour = 0x707020;
    Properties |= PROP_RADIOACTIVE;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Collision = 0;
    Gravity = 0.4f;
    Hardness = 0;
    Temperature = 325.15f;
    HeatConduct = 251;
    Update = &UpdateFunc;
}

int Element_URAN::UpdateFunc(UpdateContext& self) {
    // The gain compounds, since it multiplies the current temperature: at pressure 100 each update
    // adds 5 percent, until the clamp. Nothing happens in legacy heat mode.
    if (!self.sim.legacyHeat && self.Pressure() > 0)
        self.part.temp = ClampTemperature(self.part.temp * (1 + 0.0005f * self.Pressure()));
    return 0;
}
