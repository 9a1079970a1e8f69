/*
 * Answers each spark beside it with a ray. WalkRay visits the cells and PushCell changes the speed
 * of what is there, by an amount set by the emitter's temperature.
 */
#include "simulation/elements/common/Rays.h"
#include "simulation/elements/force/Force.h"

Element_FRAY::Element_FRAY() : Element(FixedSolid(SC_FORCE)) {
    Identifier = "DEFAULT_PT_FRAY";
    Name = "FRAY";
    Description = "Force Emitter. Pushes or pulls objects based on its temperature. Use like ARAY.";
    Colour = 0x00BBFF;
    Properties |= PROP_LIFE_DEC;
    Temperature = 293.15f;
    HeatConduct = 0;
    Update = &UpdateFunc;
}

void Element_FRAY::PushCell(const UpdateContext& self, int x, int y, ui::Point direction) {
    Particle* target = self.sim.ParticleAt(x, y);
    if (!target || self.sim.ElementOf(target->type).Has(TYPE_SOLID))
        return;
    // The starting 293.15 kelvin is 20 degrees Celsius and adds 2 to the speed; 20 below zero adds
    // -2, a pull.
    const float force = (self.part.temp - ZeroCelsius) * 0.1f;
    target->vx += direction.X * force;
    target->vy += direction.Y * force;
}

int Element_FRAY::UpdateFunc(UpdateContext& self) {
    constexpr int Reach = 11;
    self.ForEachNeighbour<1>([&](Neighbour spark) {
        if (spark.type != PT_SPRK)
            return;
        WalkRay(self, spark, [&](int x, int y, int distance) {
            // The offset is negated so that the push points away from the spark: one at (-1, 0)
            // pushes towards (1, 0).
            PushCell(self, x, y, {-spark.dx, -spark.dy});
            return distance < Reach;
        });
    });
    return 0;
}
