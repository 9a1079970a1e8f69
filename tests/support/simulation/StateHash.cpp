/*
 * Condenses a simulation or a drawn frame into one number, so that two runs can be compared
 * cheaply. Both functions feed raw bytes to a `Hasher` in a fixed order, and changing that order
 * changes the result.
 */
#include "support/simulation/StateHash.h"

#include "graphics/Canvas.h"
#include "simulation/Simulation.h"

namespace {

/// 64-bit FNV-1a.
class Hasher {
public:
    // Takes the bytes as they lie in memory, padding included. A value that holds pointers would
    // add addresses, which differ between runs.
    template <typename Plain>
    void Add(const Plain& value) {
        for (const std::byte byte : std::as_bytes(std::span(&value, 1)))
            hash = (hash ^ std::to_integer<std::uint64_t>(byte)) * 0x100000001B3;
    }

    std::uint64_t Result() const { return hash; }

private:
    std::uint64_t hash = 0xCBF29CE484222325;
};

} // namespace

std::uint64_t StateHash(const Simulation& sim) {
    Hasher hasher;
    for (int index = 0; index <= sim.lastActiveIndex; ++index) {
        // Free slots are skipped, so what a dead particle left behind does not count.
        if (sim.parts[index].type) {
            hasher.Add(index);
            hasher.Add(sim.parts[index]);
        }
    }
    hasher.Add(sim.wallMap);
    hasher.Add(sim.elecMap);
    for (const auto* grid :
         {&sim.air.pressure, &sim.air.velocityX, &sim.air.velocityY, &sim.air.airHeat})
        hasher.Add(*grid);
    return hasher.Result();
}

std::uint64_t FrameHash(const Canvas& frame) {
    // The pixels alone count, not the width and height.
    Hasher hasher;
    for (const Pixel pixel : frame.Pixels())
        hasher.Add(pixel);
    return hasher.Result();
}
