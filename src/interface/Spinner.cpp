/*
 * Draws a ring of spokes shaded from black to light grey and turns it by one spoke's angle every
 * fourth Update. The speed therefore depends on the tick rate, not on the time passed.
 */
#include "interface/Spinner.h"

#include "util/Numbers.h"

#include <cmath>

namespace ui {
namespace {

constexpr int Spokes = 24;
constexpr int SpokeLength = 3;
constexpr float SpokeAngle = 0.25f;
constexpr float GreyPerRadian = 42.5f;
constexpr int TicksPerStep = 4;

} // namespace

void Spinner::Update(float /*dt*/) {
    if (++ticks == TicksPerStep) {
        ticks = 0;
        angle += SpokeAngle;
    }
}

void Spinner::Paint(Graphics& g, Point at) {
    const Point centre = at + Size / 2;
    const int radius = Size.X / 2;
    for (int spoke = 0; spoke < Spokes; ++spoke) {
        const float turn = SpokeAngle * spoke;
        const auto pointAt = [&](int distance) {
            return Point{ToInt(centre.X + std::sin(angle + turn) * distance),
                         ToInt(centre.Y + std::cos(angle + turn) * distance)};
        };
        const Point inner = pointAt(radius);
        const Point outer = pointAt(radius + SpokeLength);
        // The last spoke is at 23 x 0.25 = 5.75 radians, so its grey is 244, still within a
        // colour's range.
        const int grey = ToInt(GreyPerRadian * turn);
        g.DrawLine(inner.X, inner.Y, outer.X, outer.Y, {grey, grey, grey});
    }
}

} // namespace ui
