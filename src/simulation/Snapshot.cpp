/*
 * Saves the field for undo and puts it back. Both directions go through one list of member pairs,
 * so a member named there is saved and restored alike; the particles go separately, because only
 * part of their array is kept. Restoring first writes the saved state and then derives the maps,
 * the counts and the gravity mask from it.
 */
#include "simulation/Snapshot.h"

#include <algorithm>

namespace {

/// Calls `copy` with each member of a snapshot and its counterpart, but for the particles.
template <typename SnapshotType, typename SimulationType, typename Copy>
void PairMembers(SnapshotType& snapshot, SimulationType& sim, Copy copy) {
    copy(snapshot.pressure, sim.air.pressure);
    copy(snapshot.velocityX, sim.air.velocityX);
    copy(snapshot.velocityY, sim.air.velocityY);
    copy(snapshot.airHeat, sim.air.airHeat);
    copy(snapshot.gravityX, sim.gravity.gravityX);
    copy(snapshot.gravityY, sim.gravity.gravityY);
    copy(snapshot.gravityMagnitude, sim.gravity.gravityMagnitude);
    copy(snapshot.gravityMass, sim.gravity.massMap);
    copy(snapshot.wallMap, sim.wallMap);
    copy(snapshot.elecMap, sim.elecMap);
    copy(snapshot.fanVx, sim.fanVx);
    copy(snapshot.fanVy, sim.fanVy);
    copy(snapshot.portalParticles, sim.portalStore);
    copy(snapshot.wireless, sim.wireless);
    copy(snapshot.wirelessSettle, sim.wirelessSettle);
    copy(snapshot.ppipChanged, sim.ppipChanged);
    copy(snapshot.stickman1, sim.stickman1);
    copy(snapshot.stickman2, sim.stickman2);
    copy(snapshot.fighters, sim.fighters);
    copy(snapshot.signs, sim.signs);
}

} // namespace

std::unique_ptr<Snapshot> Simulation::TakeSnapshot() const {
    auto snapshot = std::make_unique<Snapshot>();
    PairMembers(*snapshot, *this, [](auto& kept, const auto& live) { kept = live; });
    // The end is exclusive, so with lastActiveIndex at 4 the five slots 0 to 4 are kept, gaps
    // included.
    snapshot->particles.assign(parts.begin(), parts.begin() + lastActiveIndex + 1);
    return snapshot;
}

void Simulation::RestoreSnapshot(const Snapshot& snapshot) {
    PairMembers(snapshot, *this, [](const auto& kept, auto& live) { live = kept; });
    const auto rest = std::ranges::copy(snapshot.particles, parts.begin()).out;
    // Otherwise particles made since the snapshot would live on in the later slots.
    std::fill(rest, parts.end(), Particle{});

    // RebuildMaps scans only up to this index. Starting from the last slot makes it relist the
    // whole array, after which it lowers the index to the last particle found.
    lastActiveIndex = MaxParticles - 1;
    RebuildMaps();
    elementCount.fill(0);
    for (const Particle& part : snapshot.particles) {
        if (IsElementId(part.type))
            ++elementCount[part.type];
    }
    fighterCount = std::ranges::count_if(fighters, &StickmanState::spawned);
    gravity.BuildMask();
}
