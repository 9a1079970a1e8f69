/*
 * Mass deposited by the simulation goes to a worker thread, and the field computed from it comes
 * back in a later frame. One flag, guarded by a mutex, decides which side owns the shared grids,
 * so the solving itself runs without the lock. The exchange copies a finished field out, copies
 * the new mass in and wakes the thread. The simulation then cuts its own copy of the field with a
 * bit mask, flooded in from the border around gravity walls, while the worker keeps the unmasked
 * field.
 */
#include "simulation/NewtonianGravity.h"

#include "simulation/GravitySolver.h"
#include "simulation/Walks.h"
#include "simulation/Walls.h"

#include <bit>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

constexpr std::uint32_t Acts = 0xFFFFFFFF;

void ApplyMask(BlockGrid<float>& component, const BlockGrid<std::uint32_t>& mask) {
    std::ranges::transform(component.Values(), mask.Values(), component.Values().begin(),
                           [](float pull, std::uint32_t bits) {
                               // All ones keep the float's bits and zero bits turn it into 0.0f,
                               // so masking the same component again changes nothing.
                               return std::bit_cast<float>(std::bit_cast<std::uint32_t>(pull) &
                                                           bits);
                           });
}

} // namespace

/// The thread, and the grids that change hands. They are the thread's while `resultReady` is false
/// and the simulation's while it is true.
class NewtonianGravity::Worker {
public:
    ~Worker() {
        {
            const std::lock_guard lock(mutex);
            stopRequested = true;
        }
        wakeup.notify_one();
        thread.join();
    }

    void ExchangeIfReady(NewtonianGravity& gravity) {
        const std::lock_guard lock(mutex);
        if (!resultReady)
            return;
        if (resultsChanged) {
            gravity.gravityX = field.x;
            gravity.gravityY = field.y;
            gravity.gravityMagnitude = field.magnitude;
        }
        mass = gravity.massMap;
        // A stale field counts as changed even if the worker then finds the same mass and skips
        // the sums.
        resultsChanged = std::exchange(gravity.fieldIsStale, false);
        resultReady = false;
        wakeup.notify_one();
    }

private:
    void WorkerLoop() {
        while (AwaitMass())
            Solve();
    }

    /// False when the thread is to end.
    bool AwaitMass() {
        std::unique_lock lock(mutex);
        // This is also set before the first solve, while `resultsChanged` is still false, so the
        // first exchange only hands over mass.
        resultReady = true;
        wakeup.wait(lock, [this] { return stopRequested || !resultReady; });
        return !stopRequested;
    }

    void Solve() {
        // The transform would spread a single NaN over the whole field.
        for (float& value : mass.Values())
            value = std::isfinite(value) ? value : 0.0f;
        if (mass == previousMass)
            return;
        if (!solver)
            solver.emplace();
        solver->Solve(mass, field);
        previousMass = mass;
        resultsChanged = true;
    }

    BlockGrid<float> mass;
    BlockGrid<float> previousMass;
    GravityField field; ///< of `previousMass`, unmasked
    bool resultsChanged = false;
    std::optional<GravitySolver> solver;

    std::mutex mutex;
    std::condition_variable wakeup;
    bool resultReady = false;
    bool stopRequested = false;

    // Last, so that it starts when everything else is there.
    std::thread thread{[this] { WorkerLoop(); }};
};

NewtonianGravity::NewtonianGravity(const BlockGrid<std::uint8_t>& walls) : wallMap(walls) {}

NewtonianGravity::~NewtonianGravity() = default;

void NewtonianGravity::StartWorker() {
    // Joins the old thread first, which waits for a solve in progress to end.
    StopWorker();
    worker = std::make_unique<Worker>();
    enabled = true;
}

void NewtonianGravity::StopWorker() {
    worker.reset();
    enabled = false;
    ClearGrids();
}

void NewtonianGravity::ExchangeResults() {
    if (!worker)
        return;
    worker->ExchangeIfReady(*this);
    ApplyMask(gravityX, mask);
    ApplyMask(gravityY, mask);
    // Mass deposited while the worker was busy is dropped here, not added to the next frame's.
    massMap.Fill(0.0f);
}

void NewtonianGravity::BuildMask() {
    const auto isOpen = [this](int x, int y) { return wallMap[y][x] != WL_GRAVITY; };
    mask.Fill(0);
    WalkBorderBlocks([&](int x, int y) {
        if (isOpen(x, y) && !mask[y][x])
            Flood({x, y}, AllBlocks, isOpen, [this](int i, int j) { mask[j][i] = Acts; });
    });
    // Masking has overwritten the cut-off blocks with zeros, so blocks that open again need a
    // fresh copy of the worker's field.
    fieldIsStale = true;
}

void NewtonianGravity::ResetFields() {
    ClearGrids();
    mask.Fill(Acts);
    fieldIsStale = true;
}

void NewtonianGravity::ClearGrids() {
    for (BlockGrid<float>* grid : {&massMap, &gravityX, &gravityY, &gravityMagnitude})
        grid->Fill(0.0f);
}
