// How the three kinds of stick figure stand, walk, fly and shoot.
#include "simulation/elements/special/Special.h"

void Element_STKM::ResetLimbs(StickmanState& figure, const Particle& head) {
    const auto restingAt = [&](int dx, int dy) {
        const Vec2 position{float(head.CellX() + dx), float(head.CellY() + dy)};
        return StickmanState::Joint{position, position};
    };
    figure.legs = {restingAt(-1, 6), restingAt(-3, 12), restingAt(1, 6), restingAt(3, 12)};
    figure.legAccel = {};
    figure.command = 0;
    figure.previousCommand = 0;
    figure.frameCount = 0;
}
