// How gel and sponge draw water from what they touch.
#pragma once

#include "simulation/elements/Kit.h"

/// Tries to take the water out of a neighbour, leaving behind whatever was mixed into it, and tells
/// whether it did. A `reluctance` of 0 takes plain water at once, and 500 every other time.
bool SoakUp(Simulation& sim, const Neighbour& other, int reluctance);
