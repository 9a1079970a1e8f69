// Finding out what is at a point of the field.
#include "simulation/PointSample.h"
#include "simulation/Simulation.h"

#include <cmath>

Particle* Simulation::ParticleAt(int x, int y) {
    if (!InField(x, y))
        return nullptr;
    // The ordinary particle wins here, whereas SamplePoint prefers the energy one. The result
    // points into `parts`, so it names a slot and shows whatever that slot holds later.
    const MapEntry entry = pmap[y][x] ? pmap[y][x] : energyMap[y][x];
    return entry ? &parts[entry.Index()] : nullptr;
}

Vec2 Simulation::GravityAt(int x, int y, float elementGravity, float newtonianFactor) const {
    Vec2 pull{newtonianFactor * gravity.gravityX.AtCell(x, y),
              newtonianFactor * gravity.gravityY.AtCell(x, y)};
    if (gravityMode == GRAVITY_RADIAL) {
        const float dx = x - FieldWidth / 2.0f;
        const float dy = y - FieldHeight / 2.0f;
        // Dividing the offset by its length makes the pull equally strong at any distance: 30
        // cells right of the centre and 40 below it, an `elementGravity` of 1 adds (-0.6, -0.8).
        // The exact centre has no direction, and the test keeps it from dividing by zero.
        if (const float distance = std::sqrt(dx * dx + dy * dy); distance > 0) {
            pull.X -= elementGravity * dx / distance;
            pull.Y -= elementGravity * dy / distance;
        }
    } else if (gravityMode != GRAVITY_OFF) {
        pull.Y += elementGravity;
    }
    return pull;
}

PointSample Simulation::SamplePoint(int x, int y) const {
    PointSample sample{.x = x, .y = y, .particleCount = particleCount, .inField = InField(x, y)};
    if (!sample.inField)
        return sample;

    if (const MapEntry entry = energyMap[y][x] ? energyMap[y][x] : pmap[y][x]) {
        sample.index = entry.Index();
        sample.particle = parts[entry.Index()];
    }
    sample.wallType = wallMap.AtCell(x, y);
    sample.pressure = air.pressure.AtCell(x, y);
    sample.airTemperature = air.airHeat.AtCell(x, y);
    sample.velocityX = air.velocityX.AtCell(x, y);
    sample.velocityY = air.velocityY.AtCell(x, y);
    // With Newtonian gravity off, the three values keep the zeros they were initialised with.
    if (gravity.enabled) {
        sample.gravityMagnitude = gravity.gravityMagnitude.AtCell(x, y);
        sample.gravityX = gravity.gravityX.AtCell(x, y);
        sample.gravityY = gravity.gravityY.AtCell(x, y);
    }
    return sample;
}
