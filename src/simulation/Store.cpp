// The particle store: its free list and maps, and how particles change type and leave it.
#include "simulation/Simulation.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// What `nextFree` holds in place of an index.
constexpr int EndOfList = -1;
// Marks a slot that is off the free list, so that PartKill knows to put it back.
constexpr int NotListed = -2;

// The cell may show another particle by now, whose entry has to stay.
void ClearIfHolds(MapEntry& entry, int index) {
    if (entry.Holds(index))
        entry = {};
}

} // namespace

void Simulation::ResetFreeList() {
    std::iota(nextFree.begin(), nextFree.end(), 1);
    nextFree.back() = EndOfList;
    firstFree = 0;
    lastActiveIndex = 0;
}

// Gives the index of an empty slot, or -1 when the list runs out. The slot is already unlisted but
// its type is still 0, so a caller that leaves it empty loses it until RebuildMaps: PartKill
// returns early for a slot without a type.
int Simulation::TakeFreeSlot() {
    while (firstFree != EndOfList) {
        const int index = firstFree;
        firstFree = std::exchange(nextFree[index], NotListed);
        lastActiveIndex = std::max(lastActiveIndex, index);
        // A script can bring a listed slot to life by writing its type.
        if (!parts[index].type)
            return index;
    }
    return -1;
}

// One pass renews both maps, the free list and the counts. Slots beyond lastActiveIndex are not
// looked at, so the index must not lie below a live particle.
void Simulation::RebuildMaps() {
    pmap.Fill({});
    energyMap.Fill({});

    const int end = lastActiveIndex + 1;
    // Points to where the next free index belongs. With slots 0 and 2 in use and 1 and 3 empty,
    // firstFree becomes 1 and nextFree[1] becomes 3.
    int* link = &firstFree;
    int lastUsed = 0;
    int count = 0;
    int stacked = 0;
    for (int index = 0; index < end; ++index) {
        Particle& part = parts[index];
        const int type = part.type;
        if (!IsElementId(type)) {
            part.type = PT_NONE;
            *link = index;
            link = &nextFree[index];
            continue;
        }
        nextFree[index] = NotListed;
        lastUsed = index;
        ++count;

        const int x = part.CellX();
        const int y = part.CellY();
        if (!InField(x, y))
            continue;
        if (elements[type].Has(TYPE_ENERGY)) {
            energyMap[y][x] = {index, type};
            continue;
        }
        MapEntry& entry = pmap[y][x];
        // Counts the ordinary particles beyond the first in a cell, so three in one cell add 2.
        stacked += bool(entry);
        // Whatever passes through these two has to stay visible.
        if (!entry || !IsOneOf(type, PT_INVIS, PT_FILT))
            entry = {index, type};
    }
    // The slots beyond the end have stayed chained in ascending order.
    *link = end < MaxParticles ? end : EndOfList;

    lastActiveIndex = lastUsed;
    particleCount = count;
    stackedCount = stacked;
}

void Simulation::Unmap(int index) {
    const int x = parts[index].CellX();
    const int y = parts[index].CellY();
    if (InField(x, y)) {
        ClearIfHolds(pmap[y][x], index);
        ClearIfHolds(energyMap[y][x], index);
    }
}

void Simulation::ReleaseAttachments(int index) {
    const Particle& part = parts[index];
    switch (part.type) {
    case PT_STKM: stickman1.spawned = false; break;
    case PT_STKM2: stickman2.spawned = false; break;
    case PT_FIGH:
        fighters[part.tmp & 0xFF].spawned = false;
        --fighterCount;
        break;
    case PT_SOAP: UnlinkBonds(index); break;
    }
}

// Each partner loses the flag that leads back here, so that no bond points to a slot which may
// soon hold something else.
void Simulation::UnlinkBonds(int index) {
    Particle& soap = parts[index];
    if (Particle* next = soap.ctype & SoapLinkedForward ? SoapPartner(soap.tmp) : nullptr)
        next->ctype &= ~SoapLinkedBack;
    if (Particle* previous = soap.ctype & SoapLinkedBack ? SoapPartner(soap.tmp2) : nullptr)
        previous->ctype &= ~SoapLinkedForward;
    soap.ctype = 0;
}

void Simulation::PartKill(int index) {
    Unmap(index);
    Particle& part = parts[index];
    if (!part.type)
        return;
    if (IsElementId(part.type) && elementCount[part.type] > 0)
        --elementCount[part.type];
    // This reads the type and the bond fields, so it has to run before the type is cleared.
    ReleaseAttachments(index);
    part.type = PT_NONE;
    // A script can give a type to a slot that is still listed. Linking such a slot again would
    // close the list into a loop.
    if (nextFree[index] == NotListed)
        nextFree[index] = std::exchange(firstFree, index);
}

// False means either that nothing was changed or that the particle was killed because its new
// element is disabled. The caller must not write to the particle after that.
bool Simulation::PartChangeType(int index, int x, int y, int type) {
    if (!InField(x, y) || index < 0 || index >= MaxParticles || type < 0 || type >= PT_NUM ||
        !parts[index].type)
        return false;
    if (!IsEnabledElement(type)) {
        PartKill(index);
        return false;
    }
    ReleaseAttachments(index);
    parts[index].type = type;
    // Both maps are cleared because the old and the new type can belong to different ones.
    ClearIfHolds(pmap[y][x], index);
    ClearIfHolds(energyMap[y][x], index);
    MapOf(type)[y][x] = {index, type};
    return true;
}

void Simulation::DeleteAt(int x, int y) {
    if (!InField(x, y))
        return;
    // The energy particle goes first, and an ordinary one in the same cell stays until the next
    // call.
    if (const MapEntry entry = energyMap[y][x] ? energyMap[y][x] : pmap[y][x])
        PartKill(entry.Index());
}
