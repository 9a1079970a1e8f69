/*
 * Gives the thread's scratch a new flood number, wiping old marks when it wraps to 0, the value of
 * unvisited cells.
 */
#include "simulation/Walks.h"

FloodScratch& FloodScratch::Fresh() {
    thread_local FloodScratch scratch;
    scratch.pending.clear();
    if (++scratch.flood == 0) {
        std::fill(scratch.visitedBy.begin(), scratch.visitedBy.end(), 0);
        scratch.flood = 1;
    }
    return scratch;
}
