// The easing of the screens whose widgets grow toward a new size over a few ticks.
#pragma once

#include "util/Point.h"

#include <algorithm>
#include <cstdlib>

/// A fifth of the way to `target` in each tick, but at least a pixel.
inline int GlideTowards(int value, int target) {
    constexpr int Steps = 5;
    const int distance = target - value;
    return value + (std::abs(distance) < Steps ? std::clamp(distance, -1, 1) : distance / Steps);
}

inline ui::Point GlideTowards(ui::Point value, ui::Point target) {
    return {GlideTowards(value.X, target.X), GlideTowards(value.Y, target.Y)};
}
