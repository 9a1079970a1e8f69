// Throwing particles about: the debris of explosions and nuclear reactions.
#pragma once

#include "simulation/elements/Kit.h"
#include "util/Point.h"

#include <cmath>

/// A new particle, whatever the cell holds; null when none was made.
inline Particle* ForceParticle(Simulation& sim, int x, int y, int type) {
    const int made = sim.PartCreate(CREATE_FORCED, x, y, type);
    return made < 0 ? nullptr : &sim.parts[made];
}

/// Any cell of the 3 x 3 square, the centre too. The row is drawn first.
inline ui::Point RandomAdjacentOffset() {
    const int dy = rng::Between(-1, 1);
    return {rng::Between(-1, 1), dy};
}

/// A new particle in a random cell of the 3 x 3 square, if there is room; null when none was made.
inline Particle* CreateNearby(const UpdateContext& self, int type) {
    const ui::Point offset = RandomAdjacentOffset();
    return self.CreateAt(offset.X, offset.Y, type);
}

/// A whole speed of -`limit` up to `limit` - 1 along each axis.
inline void Scatter(Particle& part, int limit) {
    part.vx = float(rng::Between(-limit, limit - 1));
    part.vy = float(rng::Between(-limit, limit - 1));
}

inline void SetCourse(Particle& part, float radians, float speed) {
    part.vx = std::cos(radians) * speed;
    part.vy = std::sin(radians) * speed;
}

/// One draw; a whole number of degrees, in radians.
inline float RandomDegrees() {
    return float(rng::Below(360)) * 0.017453279f;
}

/// Sends a new EMBR flying at up to `speed` along each axis.
inline void ThrowEmber(Particle& ember, int life, float kelvin, int speed) {
    ember.life = life;
    ember.temp = kelvin;
    Scatter(ember, speed);
}
