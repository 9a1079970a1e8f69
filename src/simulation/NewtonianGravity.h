#pragma once

#include "simulation/Grid.h"

#include <cstdint>
#include <memory>

/// Turns the mass deposited on the block grid into a gravity field. A worker thread does the sums
/// while the frames go on, so the field is always a frame or more behind the mass. Everything
/// declared here belongs to the thread that steps the simulation.
class NewtonianGravity {
public:
    explicit NewtonianGravity(const BlockGrid<std::uint8_t>& walls);
    ~NewtonianGravity();

    /// Switches gravity on, or restarts it, with no field and no mass.
    void StartWorker();
    /// Switches gravity off and leaves no field and no mass.
    void StopWorker();

    /// Once a frame: if the worker has finished, takes its field and hands it `massMap`. Never
    /// waits for it, and always leaves `massMap` empty.
    void ExchangeResults();

    /// Finds the blocks that gravity walls cut off from the border; no field acts there.
    void BuildMask();
    /// No field, no mass and nothing masked.
    void ResetFields();

    /// False for the blocks that `BuildMask` found cut off.
    bool ActsOn(int blockX, int blockY) const { return mask[blockY][blockX] != 0; }

    bool enabled = false; ///< whether the worker runs; set by `StartWorker` and `StopWorker`

    BlockGrid<float> massMap;
    BlockGrid<float> gravityX;
    BlockGrid<float> gravityY;
    BlockGrid<float> gravityMagnitude; ///< not masked

private:
    class Worker;

    void ClearGrids();

    const BlockGrid<std::uint8_t>& wallMap;
    BlockGrid<std::uint32_t> mask; ///< all ones where the field acts
    bool fieldIsStale = false;     ///< the field must be renewed even if no mass changes
    std::unique_ptr<Worker> worker;
};
