// The states on which the passage of a particle, or of heat, can depend.
#pragma once

#include "simulation/Simulation.h"

inline bool OpensInvisibleWall(float pressure) {
    return pressure > 4.0f || pressure < -4.0f;
}

/// Heat crosses a heat switch only while it is fully on.
inline bool IsOpenHeatSwitch(int type, const Particle& part) {
    return type == PT_HSWC && part.life != 10;
}

/// The `ctype` of a VOID or PVOD is a filter, which bit 0 of `tmp` inverts.
inline bool PassesVoidFilter(const Particle& hole, int type) {
    return hole.ctype == PT_NONE || (hole.ctype == type) != bool(hole.tmp & 1);
}

/// Whether a VOID or PVOD takes a particle of this type.
inline bool VoidSwallows(const Particle& hole, int type) {
    return (hole.type != PT_PVOD || hole.life == 10) && PassesVoidFilter(hole, type);
}

/// Whether a cell lies in an EHOLE wall without power, which keeps what it catches.
inline bool IsInClosedHole(const Simulation& sim, int x, int y) {
    return sim.wallMap.AtCell(x, y) == WL_EHOLE && !sim.elecMap.AtCell(x, y);
}
