// How brittle solids give way to pressure.
#pragma once

#include "simulation/elements/Kit.h"

/// Records the pressure in `aux`, and tells whether it has changed by more than `tolerance`, either
/// way, since the last frame.
inline bool FeelsPressureJump(const UpdateContext& self, float tolerance) {
    Particle& part = self.part;
    part.aux[0] = part.aux[1];
    part.aux[1] = self.Pressure();
    const float jump = Rounded(part.aux[1] - part.aux[0]);
    return jump > tolerance || jump < -tolerance;
}

/// Pressure beyond `limit` starts a countdown in `tmp` that nothing stops. Tells whether it is
/// over.
inline bool CrumblesUnder(const UpdateContext& self, float limit) {
    constexpr int Cracked = 40;
    int& countdown = self.part.tmp;
    if (countdown <= 0)
        return true;
    if (countdown < Cracked)
        --countdown;
    else if (countdown > Cracked && self.Pressure() > limit)
        countdown = Cracked - 1;
    return false;
}
