// How acid and caustic gas eat what they touch. Their `life` is their strength.
#pragma once

#include "simulation/elements/Kit.h"

/// At this strength a corrosive has one bite left.
inline constexpr int LastBiteStrength = 50;

/// Tries to dissolve a neighbour, and tells whether the corrosive is spent and has to die.
[[nodiscard]] bool Corrode(const UpdateContext& self, const Neighbour& other);
