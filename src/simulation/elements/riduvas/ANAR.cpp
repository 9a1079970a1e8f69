/*
 * Defines a dust with negative gravity and drag that can turn to cold flame beside HFLM.
 */
#include "simulation/elements/riduvas/Riduvas.h"

Element_ANAR::Element_ANAR() : Element(LightRiduva()) {
    Identifier = "DEFAULT_PT_ANAR";
    Name = "ANAR";
    Description = "Anti-air. Very light dust, which behaves opposite gravity.";
    Colour = 0xFFFFEE;
    Advection = -0.7f;
    AirDrag = -0.02f;
    Collision = 0.1f;
    Gravity = -0.1f;
    Update = &UpdateFunc;
}

int Element_ANAR::UpdateFunc(UpdateContext& self) {
    self.ForEachNeighbour<1>([&](Neighbour other) {
        // The chance of one in four is rolled for each HFLM neighbour, so more flame around the
        // dust makes the change likelier. The flame that caused it is chilled too.
        if (other.type != PT_HFLM || !rng::OneIn(4))
            return;
        const Survivor flame(self.Become(PT_HFLM), self.part);
        flame->life = rng::Between(50, 199);
        flame->temp = MIN_TEMP;
        other.part.temp = MIN_TEMP;
        self.Pressure() -= 0.5f;
    });
    return 0;
}
