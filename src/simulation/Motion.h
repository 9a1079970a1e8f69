// The last phase of a particle's turn: it goes where its velocity takes it.
#pragma once

#include "simulation/UpdateContext.h"

#include <cmath>

/// The pull of the gravity mode, without the Newtonian field, on an element's `Gravity`.
inline Vec2 ModePull(int gravityMode, float strength, int x, int y) {
    if (gravityMode == GRAVITY_OFF)
        return {};
    if (gravityMode != GRAVITY_RADIAL)
        return {0, strength};
    constexpr int CentreX = FieldWidth / 2;
    constexpr int CentreY = FieldHeight / 2;
    const float dx = float(x - CentreX);
    const float dy = float(y - CentreY);
    // Just short of the distance, so that the centre itself divides by no zero.
    const float inwards = 0.01f - std::sqrt(dx * dx + dy * dy);
    return {dx / inwards * strength, dy / inwards * strength};
}

/// For a particle of an element id, with some velocity. `pull` is the gravity it felt this frame.
void MoveParticle(const UpdateContext& self, Vec2 pull);
