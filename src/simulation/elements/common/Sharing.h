// How particles of a kind even out what they hold: strength, water, volume.
#pragma once

#include "simulation/elements/Kit.h"

/// Moves half of the difference, but at least one unit, from a positive amount to a smaller one.
/// Tells whether anything moved.
inline bool EvenOut(int& own, int& other) {
    if (own <= 0 || other >= own)
        return false;
    const long long difference = static_cast<long long>(own) - other;
    const int units = difference == 1 ? 1 : static_cast<int>(difference / 2);
    own -= units;
    other += units;
    return true;
}

/// Draws one cell of the 5 x 5 square, column first, and evens out a field with the particle there
/// if that is of `type`. Tells whether anything moved.
inline bool ShareWithRandomNeighbour(const UpdateContext& self, int type, int Particle::*amount) {
    const int dx = rng::Between(-2, 2);
    const int dy = rng::Between(-2, 2);
    const MapEntry entry = self.EntryAt(dx, dy);
    return (dx || dy) && entry.Type() == type &&
           EvenOut(self.part.*amount, self.sim.parts[entry.Index()].*amount);
}
