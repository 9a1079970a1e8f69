/*
 * Checks the particle store against itself, with the particles as the reference.
 * `StoreIsConsistent` counts the live ones, rebuilds, and compares the count, the free list and
 * the maps with them in turn, stopping at the first mismatch. `MapsAreCurrent` checks from the map
 * entries to the particles and changes nothing, so it can also be used alone between steps.
 */
#include "support/simulation/StoreCheck.h"

#include "simulation/Simulation.h"

using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

namespace {

/// Takes every free slot, and gives their number; -1 if one comes twice.
int DrainFreeList(Simulation& sim) {
    std::vector<bool> seen(MaxParticles);
    int count = 0;
    for (int index = sim.TakeFreeSlot(); index >= 0; index = sim.TakeFreeSlot()) {
        // Giving up at the first repeated slot also keeps a list that runs in a circle from being
        // followed forever.
        if (seen.at(index))
            return -1;
        seen[index] = true;
        ++count;
    }
    // The list is now empty. With the last active index at the very end, the rebuild goes over the
    // whole store and can list the free slots again.
    sim.lastActiveIndex = MaxParticles - 1;
    sim.RebuildMaps();
    return count;
}

} // namespace

AssertionResult MapsAreCurrent(const Simulation& sim) {
    for (const CellGrid<MapEntry>* map : {&sim.pmap, &sim.energyMap}) {
        const auto entries = map->Values();
        for (int cell = 0; cell < int(entries.size()); ++cell) {
            if (!entries[cell])
                continue;
            const Particle& part = sim.parts[entries[cell].Index()];
            // The cells lie row by row, so cell `FieldWidth` + 3 is the one at (3, 1).
            const ui::Point at{cell % FieldWidth, cell / FieldWidth};
            if (!part.type || part.type != entries[cell].Type() ||
                ui::Point{part.CellX(), part.CellY()} != at)
                return AssertionFailure() << "stale entry of type " << entries[cell].Type()
                                          << " at " << at.X << ", " << at.Y;
        }
    }
    return AssertionSuccess();
}

AssertionResult StoreIsConsistent(Simulation& sim) {
    int live = 0;
    for (int index = 0; index < MaxParticles; ++index) {
        if (!IsElementId(sim.parts[index].type))
            continue;
        // Loops over the particles end at the last active index, so a live one beyond it would be
        // passed over.
        if (index > sim.lastActiveIndex)
            return AssertionFailure() << "particle " << index << " lies beyond the last active one";
        ++live;
    }

    // An ordinary rebuild relies on the slots beyond the last active one, which this puts to test.
    sim.RebuildMaps();
    if (sim.particleCount != live)
        return AssertionFailure() << sim.particleCount << " particles counted of " << live;
    // A repeated slot fails here too, as -1 never equals the number of free slots.
    if (const int listed = DrainFreeList(sim); listed != MaxParticles - live)
        return AssertionFailure() << listed << " slots listed of " << MaxParticles - live;

    // The way from particle to map. Several particles can share a cell that has one entry, so it
    // is enough that the entry is not empty. Particles outside the field have no cell to look up.
    for (int index = 0; index <= sim.lastActiveIndex; ++index) {
        const Particle& part = sim.parts[index];
        if (part.type && InField(part.CellX(), part.CellY()) &&
            !sim.MapOf(part.type)[part.CellY()][part.CellX()])
            return AssertionFailure() << "the cell of particle " << index << " is mapped as empty";
    }
    return MapsAreCurrent(sim);
}
