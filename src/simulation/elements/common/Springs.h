// Particles as points that are pushed about: the limbs of figures, and the skin of bubbles.
#pragma once

#include "simulation/Particle.h"
#include "util/Vec2Math.h"

inline Vec2 PositionOf(const Particle& part) {
    return {part.x, part.y};
}

inline Vec2 VelocityOf(const Particle& part) {
    return {part.vx, part.vy};
}

inline void SetVelocity(Particle& part, Vec2 velocity) {
    part.vx = velocity.X;
    part.vy = velocity.Y;
}

inline void Accelerate(Particle& part, Vec2 change) {
    SetVelocity(part, VelocityOf(part) + change);
}

/// The share of `span` by which each end of a spring moves outwards: 0 at its rest length, and
/// negative when it is stretched.
constexpr float SpringFactor(Vec2 span, float restLength) {
    const float rest = restLength * restLength;
    return rest / (SquaredLength(span) + rest) - 0.5f;
}
