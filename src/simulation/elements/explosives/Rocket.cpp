/*
 * Gives the fireworks their direction and their end. AimRocket takes the pull of gravity on the
 * particle, or a random direction if there is next to none; BurstRocket throws out sparks, raises
 * the pressure and removes the rocket.
 */
#include "simulation/elements/explosives/Rocket.h"

#include "simulation/elements/common/Scatter.h"
#include "simulation/elements/explosives/Explosives.h"

#include <cmath>

namespace {

float RandomRadians() {
    return float(rng::Below(6284)) * 0.001f;
}

float SquaredLength(Vec2 v) {
    return Rounded(v.X * v.X + v.Y * v.Y);
}

} // namespace

std::optional<RocketAim> AimRocket(const UpdateContext& self) {
    const float weight = self.sim.ElementOf(self.part.type).Gravity;
    Vec2 down = self.sim.GravityAt(self.x, self.y, weight, 1.0f);
    if (SquaredLength(down) < 0.001f) {
        const float angle = RandomRadians();
        down.X += std::sin(angle) * (weight * 0.5f);
        down.Y += std::cos(angle) * (weight * 0.5f);
    }
    const float length = std::sqrt(SquaredLength(down));
    // With a Gravity of 0 even the random direction is a zero vector. Callers divide by the
    // length, so zero, infinite and NaN all give no aim.
    if (!std::isnormal(length))
        return std::nullopt;
    return RocketAim{down, length};
}

int BurstRocket(const UpdateContext& self, Pixel colour) {
    constexpr int Sparks = 40;
    for (int i = 0; i < Sparks; ++i) {
        Particle* spark = ForceParticle(self.sim, self.x, self.y, PT_EMBR);
        // A spark that cannot be made is skipped, so a burst may have fewer than 40.
        if (!spark)
            continue;
        const float speed = float(rng::Between(40, 99)) * 0.05f;
        SetCourse(*spark, RandomRadians(), speed);
        // Half the rocket's speed carries over, so the shower drifts along its course.
        spark->vx += 0.5f * self.part.vx;
        spark->vy += 0.5f * self.part.vy;
        spark->ctype = int(colour);
        spark->tmp = Element_EMBR::FireworkSpark;
        spark->life = rng::Between(70, 109);
        spark->temp = float(rng::Between(5750, 6249));
        spark->dcolour = self.part.dcolour;
    }
    self.Pressure() += 8.0f;
    return self.Die();
}
