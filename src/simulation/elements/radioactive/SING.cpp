/*
 * Runs a black hole from feeding to its end. While it has life, an update pulls the pressure down
 * in proportion to that life and tries to devour adjacent particles, which adds life, heat and a
 * count of meals in `tmp`. PROP_LIFE_DEC wears the life down, and once it is gone Evaporate turns
 * the meal count into pressure and rays before the hole dies.
 */
#include "simulation/elements/radioactive/Radioactive.h"

#include "simulation/elements/common/PressurePull.h"
#include "simulation/elements/common/Scatter.h"

#include <numbers>

namespace {

void Devour(const UpdateContext& self, const Neighbour& prey) {
    constexpr int MostLife = 255;
    constexpr int LifePerMeal = 3;
    Particle& hole = self.part;
    // A singularity with 10 life or less is treated as an ordinary meal, worth 3 life and one
    // count; a stronger one hands over its whole life but adds no count.
    const bool isRival = prey.type == PT_SING && prey.part.life > 10;
    const int gain = isRival ? prey.part.life : LifePerMeal;

    // Tests the room left before adding, so life never passes 255 here: at 252 a meal fits, at 253
    // it does not. A full hole may turn the prey into a new singularity instead.
    if (hole.life <= MostLife - gain) {
        hole.life += gain;
        if (!isRival)
            hole.tmp = SaturateToInt(hole.tmp + 1LL);
        hole.temp = ClampTemperature(hole.temp + prey.part.temp);
        self.sim.PartKill(prey.index);
    } else if (prey.type != PT_SING && rng::OneIn(100) && self.Replace(prey, PT_SING)) {
        prey.part.life = rng::Between(60, 109);
    }
}

int RaysForMeals(int meals) {
    // The division by 8 is in whole numbers, so 1 to 7 meals give no rays, 8 give a radius of 1,
    // and 255 or more give 31, about 3019 rays.
    const double radius = meals < 1 ? meals : std::min(meals, 255) / 8;
    return std::min(ToInt(radius * radius * std::numbers::pi), MaxParticles);
}

void Evaporate(const UpdateContext& self) {
    Simulation& sim = self.sim;
    const int meals = self.part.tmp;
    // Steps by BlockSize so that the nine additions land in nine different pressure blocks.
    self.ForEachOffset<1, Centre::Included>([&](int dx, int dy) {
        sim.PressureAt(self.x + dx * BlockSize, self.y + dy * BlockSize) += float(meals);
    });

    constexpr int RayTypes[] = {PT_PHOT, PT_NEUT, PT_ELEC};
    for (int left = RaysForMeals(meals); left > 0; --left) {
        if (Particle* ray = ForceParticle(sim, self.x, self.y, RayTypes[rng::Below(3)])) {
            ray->life = rng::Below(300);
            ray->temp = 5000.0f;
            const double angle = 2 * std::numbers::pi * rng::Next() / rng::Max;
            const double speed = 5.0 * rng::Next() / (rng::Max + 1.0);
            SetCourse(*ray, float(angle), float(speed));
        } else if (sim.firstFree < 0) {
            // With no free particle slot left, further rounds would fail as well. A failure for
            // another reason just moves on to the next ray.
            break;
        }
    }
}

} // namespace

Element_SING::Element_SING() : Element(LightRiduva(SC_NUCLEAR)) {
    Identifier = "DEFAULT_PT_SING";
    Name = "SING";
    Description = "Singularity. Creates huge amounts of negative pressure and destroys everything.";
    Colour = 0x242424;
    Properties |= PROP_LIFE_DEC;
    AirDrag = 0.36f;
    Collision = 0.1f;
    Gravity = 0.12f;
    HotAir = -0.001f;
    Hardness = 0;
    Weight = 86;
    Update = &UpdateFunc;
}

int Element_SING::UpdateFunc(UpdateContext& self) {
    PullPressure(self, -float(self.part.life), 0.1f);
    if (self.part.life <= 0) {
        Evaporate(self);
        return self.Die();
    }
    self.ForEachNeighbour<1>([&](Neighbour other) {
        if (other.type != PT_DMND && rng::OneIn(3))
            Devour(self, other);
    });
    return 0;
}
