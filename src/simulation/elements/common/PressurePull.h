#pragma once

#include "simulation/elements/Kit.h"

/// Moves the pressure around a particle towards `target` by the share `rate` of the difference. In
/// its own column of blocks the pressure only ever rises, and two diagonals are left alone.
inline void PullPressure(const UpdateContext& self, float target, float rate) {
    const auto pressureAt = [&](int dx, int dy) -> float& {
        return self.sim.PressureAt(self.x + dx * BlockSize, self.y + dy * BlockSize);
    };
    const auto approach = [=](float& pressure) { pressure += (target - pressure) * rate; };

    for (const int dy : {-1, 0, 1}) {
        if (pressureAt(0, dy) < target)
            approach(pressureAt(0, dy));
    }
    for (const int side : {-1, 1}) {
        approach(pressureAt(side, 0));
        approach(pressureAt(side, side));
    }
}
