// What the sensors share: how far they see, and how they signal.
#pragma once

#include "simulation/elements/common/Sparks.h"

#include <algorithm>

inline void SparkAroundSensor(const UpdateContext& self) {
    self.ForEachNeighbour<2>([&](Neighbour other) { OfferSpark(self, other); });
}

/// Whether `matches(const Particle&)` holds in any other cell up to `range` away on each axis.
bool AnyInRange(const UpdateContext& self, int range, auto matches) {
    const int left = std::max(self.x - range, 0);
    const int right = std::min(self.x + range, FieldWidth - 1);
    const int bottom = std::min(self.y + range, FieldHeight - 1);
    for (int y = std::max(self.y - range, 0); y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const MapEntry entry = self.EntryAt<Layer::OrdinaryFirst>(x - self.x, y - self.y);
            if (entry && (x != self.x || y != self.y) && matches(self.sim.parts[entry.Index()]))
                return true;
        }
    }
    return false;
}

/// Signals what the last frame found, which `life` remembers, and looks again as far as `tmp2`.
void RunRangeSensor(const UpdateContext& self, auto matches) {
    constexpr int LongestRange = 25;
    Particle& sensor = self.part;
    sensor.tmp2 = std::min(sensor.tmp2, LongestRange);
    if (sensor.life != 0)
        SparkAroundSensor(self);
    sensor.life = sensor.tmp2 > 0 && AnyInRange(self, sensor.tmp2, matches);
}
