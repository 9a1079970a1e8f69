// How a spark passes to other conductors, and switches what lies near it.
#pragma once

#include "simulation/UpdateContext.h"

/// The frames for which an electrode rests once it has given its spark away.
inline constexpr int ElectrodeRest = 20;

/// Turns a spark back into a conductor, with `life` as given.
void EndSpark(Simulation& sim, const PlacedParticle& spark, int conductor, int life);

/// What the spark does to the 5 x 5 square around it.
void ConductSpark(const UpdateContext& self);
