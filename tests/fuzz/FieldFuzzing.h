// For targets that act on a simulation, which is too large to make or to clear for every input.
#pragma once

#include "simulation/Simulation.h"

#include <cstdlib>

/// A row of particles from (50, 50), of elements with rules of their own for coming and going.
inline void Populate(Simulation& sim) {
    int x = 50;
    for (const int type : {PT_DUST, PT_METL, PT_SOAP, PT_PHOT, PT_CLNE, PT_FIGH})
        sim.PartCreate(CREATE_FORCED, x++, 50, type);
}

/// Aborts on a type that is no element. Only the slots that were used are touched.
inline void CheckAndEmpty(Simulation& sim) {
    for (int index = 0; index <= sim.lastActiveIndex; ++index) {
        if (sim.parts[index].type < 0 || sim.parts[index].type >= PT_NUM)
            std::abort();
        sim.PartKill(index);
        sim.parts[index] = {};
    }
    sim.RebuildMaps();
}
