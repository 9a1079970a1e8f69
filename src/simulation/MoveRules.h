// The states on which a move can depend.
#pragma once

#include "simulation/Simulation.h"

inline bool OpensInvisibleWall(float pressure) {
    return pressure > 4.0f || pressure < -4.0f;
}

/// Whether a VOID or PVOD takes a particle of this type. Its `ctype` is a filter, which bit 0 of
/// `tmp` inverts.
inline bool VoidSwallows(const Particle& hole, int type) {
    if (hole.type == PT_PVOD && hole.life != 10)
        return false;
    return hole.ctype == PT_NONE || (hole.ctype == type) != bool(hole.tmp & 1);
}

/// Whether a cell lies in an EHOLE wall without power, which keeps what it catches.
inline bool IsInClosedHole(const Simulation& sim, int x, int y) {
    return sim.wallMap.AtCell(x, y) == WL_EHOLE && !sim.elecMap.AtCell(x, y);
}
