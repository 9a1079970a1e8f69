/*
 * Signals when a particle of the type held in `ctype` is in range. RunRangeSensor searches and
 * sparks; this element only supplies the test.
 */
#include "simulation/elements/sensors/Sensing.h"
#include "simulation/elements/sensors/Sensors.h"

Element_DTEC::Element_DTEC() : Element(FixedSolid(SC_SENSOR)) {
    Identifier = "DEFAULT_PT_DTEC";
    Name = "DTEC";
    Description = "Detector, creates a spark when something with its ctype is nearby.";
    Colour = 0xFD9D18;
    AirLoss = 0.96f;
    HeatConduct = 0;
    Update = &UpdateFunc;
}

int Element_DTEC::UpdateFunc(UpdateContext& self) {
    const int wanted = self.part.ctype;
    const int lifeType = self.part.tmp;
    RunRangeSensor(self, [=](const Particle& other) {
        // An empty `ctype` matches nothing, and a zero `tmp` accepts every kind of PT_LIFE.
        return other.type == wanted && wanted != PT_NONE &&
               (wanted != PT_LIFE || lifeType == 0 || other.ctype == lifeType);
    });
    return 0;
}
