#pragma once

#include "simulation/Particle.h"

/// What lies under one point, for the heads-up display. Outside the field only the point and the
/// particle count are filled in.
struct PointSample {
    Particle particle; ///< the energy particle if there is one; all zero if there is none at all
    int index = 0;
    int x = 0;
    int y = 0;
    float pressure = 0;
    float airTemperature = 0;
    float velocityX = 0;
    float velocityY = 0;
    int wallType = 0;
    float gravityMagnitude = 0;
    float gravityX = 0;
    float gravityY = 0;
    int particleCount = 0;
    bool inField = false;
};
