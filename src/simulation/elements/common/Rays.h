// The straight line along which an emitter acts.
#pragma once

#include "simulation/UpdateContext.h"

/// Calls `goesOn(x, y, distance)` for the cells on the far side of an emitter from the spark that
/// fires it, nearest first, until it gives false or the field ends.
void WalkRay(const UpdateContext& emitter, const Neighbour& spark, auto goesOn) {
    for (int distance = 1;; ++distance) {
        const int x = emitter.x - distance * spark.dx;
        const int y = emitter.y - distance * spark.dy;
        if (!InField(x, y) || !goesOn(x, y, distance))
            return;
    }
}
