// What earlier versions stored differently, as far as it concerns both readers.
#pragma once

#include "simulation/Particle.h"

/// Today's id for a stored wall, which may be one of the old ids above 100. Unknown ones are none.
int TranslateWall(int stored);

/// Up to version 80 the sparks of fireworks and bombs were states of other elements, not EMBR.
void ConvertOldSpark(Particle& particle, int version);
