// One frame, and the stages of its particle pass that come before the particles take their turns.
#include "simulation/Shapes.h"
#include "simulation/Simulation.h"
#include "util/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

/// The most particles that a cell holds with no risk of collapsing.
constexpr int SafeCrowd = 5;

// The risk grows with the crowd: 6 particles collapse on a draw of at most 106, 7 on at most 107.
// On WL_EHOLE there is no draw, and a crowd of up to 1500 is left alone.
bool Collapses(int count, int wall) {
    constexpr int CertainAbove = 1500;
    if (count <= SafeCrowd)
        return false;
    return count > CertainAbove || (wall != WL_EHOLE && rng::Below(1600) <= count + 100);
}

/// Wires all step at once, so each keeps its state of the previous frame for its neighbours.
void RememberWireStates(Simulation& sim) {
    for (const MapEntry entry : sim.pmap.Values()) {
        if (entry.Type() == PT_WIRE) {
            Particle& wire = sim.parts[entry.Index()];
            wire.tmp = wire.ctype;
        }
    }
}

/// The three triggers that a flood left in the top bits of a powered pipe take effect.
void ApplyPipeTriggers(Simulation& sim) {
    constexpr unsigned Pending = 0xE0000000;
    for (Particle& part : std::span(sim.parts).first(sim.lastActiveIndex + 1)) {
        // Moves bits 29 to 31 down to bits 26 to 28 and clears them: 0x20000000 becomes
        // 0x04000000. Triggers already in effect stay set. `Pending` is unsigned, so the shift
        // brings in no sign bits.
        if (part.type == PT_PPIP)
            part.tmp = int((part.tmp | (part.tmp & Pending) >> 3) & ~Pending);
    }
}

/// Counts `life` down, and tells whether it is over.
bool Expires(Particle& part, const Element& element) {
    // A particle whose `life` is 0 from the start goes only with PROP_LIFE_KILL. Without
    // PROP_LIFE_DEC a positive `life` is left as it is.
    if (part.life <= 0)
        return element.Has(PROP_LIFE_KILL);
    return element.Has(PROP_LIFE_DEC) && --part.life == 0 &&
           element.Has(PROP_LIFE_KILL | PROP_LIFE_KILL_DEC);
}

} // namespace

void Simulation::StepFrame() {
    const bool advances = !paused || framesToStep > 0;
    if (advances) {
        StepAirAndGravity();
        // The fixed 2 brings the flash to an end, since the division gives 0 below 25. 100 falls
        // to 94, and 1 to 0.
        empFlash = std::max(empFlash - empFlash / 25 - 2, 0);
    }

    sandColour = int(std::sin(sandColourPhase * (std::numbers::pi / 180)) * 20);
    sandColourPhase = (sandColourPhase + 1) % 360;
    // Done even when paused, so that the maps keep up with particles changed in the meantime.
    RebuildMaps();
    if (!advances)
        return;

    CountDownWalls();
    RunParticlePass();
    if (framesToStep > 0)
        --framesToStep;
}

void Simulation::StepAirAndGravity() {
    air.StepFlow();
    if (ambientHeat)
        air.StepHeat();
    if (gravity.enabled)
        gravity.ExchangeResults();
    if (std::exchange(gravityWallsChanged, false))
        gravity.BuildMask();
}

void Simulation::CountDownWalls() {
    const auto walls = wallMap.Values();
    const auto countdowns = elecMap.Values();
    const auto blockAir = air.blockAir.Values();
    const auto blockAirHeat = air.blockAirHeat.Values();
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const std::uint8_t wall = walls[i];
        // Stops at 0 rather than wrapping to 255. WL_EWALL is judged by the new value, so it
        // becomes airtight in the very frame in which its countdown ends.
        const std::uint8_t countdown = countdowns[i] - (countdowns[i] > 0);
        const bool isAirtight =
            wall == WL_CONDUCTIVE || wall == WL_WALL || (wall == WL_EWALL && !countdown);
        countdowns[i] = countdown;
        blockAir[i] = isAirtight;
        blockAirHeat[i] = isAirtight || wall == WL_GRAVITY;
    }
}

// The element counts tested here are those from before `AgeParticles` counts afresh, so that stage
// must stay behind the tests. `TakeTurns` comes last, as the other stages prepare what the
// particles find.
void Simulation::RunParticlePass() {
    ++frameCount;
    if (std::exchange(forceOvercrowdingCheck, false) || rng::OneIn(10))
        CollapseOvercrowdedCells();
    if (elementCount[PT_LOVE] > 0 || elementCount[PT_LOLZ] > 0)
        GrowShapes(*this);
    if (elementCount[PT_WIRE] > 0)
        RememberWireStates(*this);
    if (std::exchange(ppipChanged, false))
        ApplyPipeTriggers(*this);
    if (elementCount[PT_LIFE] > 0)
        StepLife();
    if (wirelessSettle > 0) {
        // What was sent since the last switch becomes readable, and sending starts anew. With
        // `wirelessSettle` at 2, the first frame brings a signal in and the second drops it unless
        // it was sent again.
        for (WirelessChannel& channel : wireless)
            channel.current = std::exchange(channel.pending, false);
        --wirelessSettle;
    }
    AgeParticles();
    TakeTurns();
}

void Simulation::CollapseOvercrowdedCells() {
    if (stackedCount < SafeCrowd)
        return;
    // Includes the field check that makes it possible to index `cellCount` with the particle's
    // cell.
    const auto isMatter = [&](const Particle& part) {
        return part.type && InField(part.CellX(), part.CellY()) &&
               !elements[part.type].Has(TYPE_ENERGY);
    };
    cellCount.Fill(0);
    for (const Particle& part : std::span(parts).first(lastActiveIndex + 1)) {
        // The excepted types do not add to the crowd, but the last loop removes them along with
        // the rest if their cell collapses.
        if (isMatter(part) && !IsOneOf(part.type, PT_THDR, PT_PLSM, PT_EMBR, PT_FIGH))
            ++cellCount[part.CellY()][part.CellX()];
    }

    // A collapsing cell's count is raised by this, and falls back to it once the hole is made.
    constexpr int Collapsed = MaxParticles;
    constexpr int HeaviestHole = 51200;
    for (int y = 0; y < FieldHeight; ++y) {
        for (int x = 0; x < FieldWidth; ++x) {
            // Drawn once for each cell, so that all its particles share one fate.
            if (Collapses(cellCount[y][x], wallMap.AtCell(x, y)))
                cellCount[y][x] += Collapsed;
        }
    }

    for (int index = 0; index <= lastActiveIndex; ++index) {
        Particle& part = parts[index];
        const int x = part.CellX();
        const int y = part.CellY();
        if (!isMatter(part) || cellCount[y][x] < Collapsed)
            continue;
        // The first particle found in a cell gets the whole count and becomes the hole; those
        // after it get 0 and are killed. With a count of 6, the hole's `tmp` is 6.
        const int swallowed = std::exchange(cellCount[y][x], Collapsed) - Collapsed;
        if (swallowed == 0) {
            PartKill(index);
        } else if (PartCreate(index, x, y, PT_NBHL) >= 0) {
            part.temp = MAX_TEMP;
            part.tmp = std::min(swallowed, HeaviestHole);
        }
    }
}

void Simulation::AgeParticles() {
    elementCount.fill(0);
    for (int index = 0; index <= lastActiveIndex; ++index) {
        Particle& part = parts[index];
        const int type = part.type;
        if (!type)
            continue;
        // Must precede the uses of `type` as an index below.
        if (!IsEnabledElement(type)) {
            PartKill(index);
            continue;
        }
        ++elementCount[type];
        // Expiry is tested first, so a spawn point that dies in this frame creates no stickman.
        if (Expires(part, elements[type]))
            PartKill(index);
        else if (type == PT_SPAWN && !stickman1.spawned)
            PartCreate(CREATE_CHECKED, ToInt(part.x), ToInt(part.y), PT_STKM);
        else if (type == PT_SPAWN2 && !stickman2.spawned)
            PartCreate(CREATE_CHECKED, ToInt(part.x), ToInt(part.y), PT_STKM2);
    }
}
