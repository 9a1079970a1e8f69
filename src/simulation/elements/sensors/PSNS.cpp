/*
 * Offers sparks around itself while the pressure exceeds its own temperature in degrees Celsius.
 */
#include "simulation/elements/sensors/Sensing.h"
#include "simulation/elements/sensors/Sensors.h"

Element_PSNS::Element_PSNS() : Element(FixedSolid(SC_SENSOR)) {
    Identifier = "DEFAULT_PT_PSNS";
    Name = "PSNS";
    Description =
        "Pressure sensor, creates a spark when the pressure is greater than its temperature.";
    Colour = 0xDB2020;
    AirLoss = 0.96f;
    // Without conduction the surroundings cannot shift the threshold stored in `temp`.
    HeatConduct = 0;
    Temperature = 277.15f;
    Update = &UpdateFunc;
}

int Element_PSNS::UpdateFunc(UpdateContext& self) {
    // Equality does not trigger it.
    if (Rounded(self.part.temp - ZeroCelsius) >= self.Pressure())
        return 0;
    self.part.life = 0;
    SparkAroundSensor(self);
    return 0;
}
