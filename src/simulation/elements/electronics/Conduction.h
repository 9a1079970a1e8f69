// How a spark passes to other conductors, and switches what lies near it.
#pragma once

#include "simulation/UpdateContext.h"

/// The frames for which an electrode rests once it has given its spark away.
inline constexpr int ElectrodeRest = 20;

/// Turns a spark back into a conductor, with `life` as given.
void EndSpark(Simulation& sim, const PlacedParticle& spark, int conductor, int life);

/// A spark as it began its turn. What it does to its surroundings follows from this, even when its
/// own conductor has changed it into something else earlier in the turn.
struct SparkTurn {
    int conductor;
    int life;
};

/// What the spark does to the 5 x 5 square around it.
void ConductSpark(const UpdateContext& self, SparkTurn spark);
