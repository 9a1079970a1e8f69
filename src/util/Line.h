// The one rule for which points make a straight line, on the screen and in the field.
#pragma once

#include "util/Numbers.h"
#include "util/Point.h"

#include <algorithm>
#include <cmath>
#include <utility>

/// What a line does where it steps sideways.
enum class Corners {
    Cut,          ///< its points touch only diagonally there
    Filled,       ///< one more point joins them, so that nothing leaks through a thin line
    FilledPastEnd ///< likewise, and even when that point lies beyond the line's end
};

/// Calls `visit(x, y)` for the points of a line, upwards along its longer axis. Those with a
/// coordinate beyond plus or minus `reach` are left out, so that any ends will do.
void WalkLine(ui::Point from, ui::Point to, Corners corners, int reach, auto visit) {
    const auto distance = [](long long a, long long b) { return a < b ? b - a : a - b; };

    // From here on X is the longer axis.
    const bool steep = distance(from.Y, to.Y) > distance(from.X, to.X);
    if (steep) {
        std::swap(from.X, from.Y);
        std::swap(to.X, to.Y);
    }
    if (to.X < from.X)
        std::swap(from, to);
    const auto plot = [&](int x, long long y) {
        if (x >= -reach && distance(y, 0) <= reach)
            steep ? visit(static_cast<int>(y), x) : visit(x, static_cast<int>(y));
    };

    const long long run = distance(from.X, to.X);
    const double slope = run ? static_cast<double>(distance(from.Y, to.Y)) / run : 0.0;
    const int direction = from.Y < to.Y ? 1 : -1;

    // The rounding of every step decides which points a line has, so the part out of reach is
    // walked too, unless it is so long that it has to be leapt.
    constexpr int LongestApproach = 1 << 14;
    const int first = std::max(from.X, -reach - LongestApproach);
    const double leap = slope * distance(from.X, first);
    long long y = from.Y + direction * std::llround(leap);
    float error = Rounded(static_cast<float>(leap - std::round(leap)));

    const float step = Rounded(static_cast<float>(slope));
    for (int x = first; x <= std::min(to.X, reach); ++x) {
        plot(x, y);
        error = Rounded(error + step);
        if (error < 0.5f)
            continue;
        y += direction;
        error -= 1.0f;
        const bool pastEnd = (y - to.Y) * direction > 0;
        if (corners == Corners::FilledPastEnd || (corners == Corners::Filled && !pastEnd))
            plot(x, y);
    }
}
