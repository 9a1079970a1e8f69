/*
 * Builds the named scenes by running a fill function on a new simulation. Most fills go through
 * `Paint`, which asks a small function for the type of each cell, while `Lively` places boxes at
 * fixed coordinates. Random choices come from the shared generator, so a scene depends on the seed
 * set in `Build` and on the order in which cells are visited.
 */
#include "support/simulation/SeededScenes.h"

#include "simulation/Simulation.h"
#include "util/Random.h"

namespace {

/// Offers every cell of the live area, row by row, to `typeAt(x, y)`.
template <typename TypeAt>
void Paint(Simulation& sim, TypeAt typeAt) {
    // Leaves out a border one block wide. Swapping the two loops would hand the random draws to
    // other cells and so change the random scenes.
    for (int y = BlockSize; y < FieldHeight - BlockSize; ++y) {
        for (int x = BlockSize; x < FieldWidth - BlockSize; ++x)
            sim.PartCreate(CREATE_CHECKED, x, y, typeAt(x, y));
    }
}

template <int Type>
void FullField(Simulation& sim) {
    Paint(sim, [](int, int) { return Type; });
}

template <int Type>
void HalfField(Simulation& sim) {
    Paint(sim, [](int, int) { return rng::OneIn(2) ? Type : PT_NONE; });
}

void Blaze(Simulation& sim) {
    sim.ambientHeat = true;
    sim.gravity.StartWorker();
    Paint(sim, [](int x, int y) {
        // Bands of 16 rows: rows 0 to 6 are empty, row 7 is fire, and rows 8 to 15 are fuel lying
        // right under it. The fuel changes every 32 columns, so x = 40 is wood and x = 70 is coal.
        if (y % 16 < 8)
            return y % 16 == 7 ? PT_FIRE : PT_NONE;
        return x / 32 % 2 ? PT_WOOD : PT_COAL;
    });
}

void Circuits(Simulation& sim) {
    // Two rows of metal alternate with two empty ones. In the metal rows, one cell in a hundred is
    // a battery, as at x = 104 and 204.
    Paint(sim, [](int x, int y) { return y % 4 > 1 ? PT_NONE : x % 100 == 4 ? PT_BTRY : PT_METL; });
}

void Optics(Simulation& sim) {
    Paint(sim, [](int x, int y) {
        // Blocks of 24 by 24 cells, 72 apart both ways. Within a block x + y grows by at most 46,
        // so the division by 72 gives it a single material, and neighbouring blocks alternate: the
        // one at (72, 0) is glass, the one at (72, 72) diamond.
        if (x / 24 % 3 == 0 && y / 24 % 3 == 0)
            return (x + y) / 72 % 2 ? PT_GLAS : PT_DMND;
        return rng::OneIn(4) ? PT_PHOT : PT_NONE;
    });
}

void Soup(Simulation& sim) {
    sim.ambientHeat = true;
    Paint(sim, [](int, int) { return rng::OneIn(10) ? rng::Below(BuiltInElementCount) : PT_NONE; });
}

/// A little of everything that is drawn in a way of its own.
void Lively(Simulation& sim) {
    sim.ambientHeat = true;
    // Each wall type gets a patch 24 cells wide, with a gap of 12 before the next.
    for (int wall = WL_CONDUCTIVE; wall < WallTypeCount; ++wall)
        sim.CreateWallBox(wall * 36, 40, wall * 36 + 23, 63, wall);
    sim.CreateBox(30, 300, 130, 379, PT_WOOD);
    sim.CreateBox(30, 290, 130, 299, PT_FIRE);
    sim.CreateBox(160, 300, 164, 379, PT_METL);
    sim.CreateBox(175, 250, 255, 330, PT_WATR);
    sim.CreateBox(266, 300, 270, 379, PT_METL);
    sim.CreateBox(300, 220, 340, 260, PT_PLSM);
    sim.CreateBox(300, 200, 340, 203, PT_METL);
    sim.CreateBox(400, 170, 440, 174, PT_PHOT);
    // A triangle with its tip up: a single cell at row 120, and columns 451 to 549 at row 219.
    for (int y = 120; y < 220; ++y)
        sim.CreateBox(500 - (y - 120) / 2, y, 500 + (y - 120) / 2, y, PT_GLAS);
    sim.PartCreate(CREATE_CHECKED, 450, 360, PT_STKM);
    sim.signs.emplace_back("Mind the plasma", 320, 150, Sign::Centre);
}

constexpr SeededScene Scenes[] = {
    {"empty", [](Simulation&) {}},
    {"metal", FullField<PT_METL>},
    {"sand", FullField<PT_SAND>},
    {"water", FullField<PT_WATR>},
    {"gas", HalfField<PT_GAS>},
    {"life", HalfField<PT_LIFE>},
    {"circuits", Circuits},
    {"optics", Optics},
    {"blaze", Blaze, false},
    {"soup", Soup},
    {"lively", Lively},
};

} // namespace

std::unique_ptr<Simulation> SeededScene::Build() const {
    // Seeded before anything is built, so that earlier draws in the same thread have no influence.
    rng::Seed(1);
    auto sim = std::make_unique<Simulation>();
    sim->SetEdgeMode(EDGE_SOLID);
    fill(*sim);
    return sim;
}

std::span<const SeededScene> SeededScenes() {
    return Scenes;
}
