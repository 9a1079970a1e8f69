/*
 * Signals when something in range is hotter than the sensor itself, by handing RunRangeSensor a
 * temperature test.
 */
#include "simulation/elements/sensors/Sensing.h"
#include "simulation/elements/sensors/Sensors.h"

Element_TSNS::Element_TSNS() : Element(FixedSolid(SC_SENSOR)) {
    Identifier = "DEFAULT_PT_TSNS";
    Name = "TSNS";
    Description = "Temperature sensor, creates a spark when there's a nearby particle with a "
                  "greater temperature.";
    Colour = 0xFD00D5;
    AirLoss = 0.96f;
    HeatConduct = 0;
    Update = &UpdateFunc;
}

int Element_TSNS::UpdateFunc(UpdateContext& self) {
    RunRangeSensor(self, [threshold = self.part.temp](const Particle& other) {
        // Hot PT_METL and hotter sensors of this same type are ignored, so neither sets it off.
        return other.temp > threshold && !IsOneOf(other.type, PT_TSNS, PT_METL);
    });
    return 0;
}
