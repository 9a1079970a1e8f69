#include "support/simulation/SeededScenes.h"

#include "simulation/Simulation.h"
#include "util/Random.h"

namespace {

/// Offers every cell of the live area, row by row, to `typeAt(x, y)`.
template <typename TypeAt>
void Paint(Simulation& sim, TypeAt typeAt) {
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
        if (y % 16 < 8)
            return y % 16 == 7 ? PT_FIRE : PT_NONE;
        return x / 32 % 2 ? PT_WOOD : PT_COAL;
    });
}

void Circuits(Simulation& sim) {
    Paint(sim, [](int x, int y) { return y % 4 > 1 ? PT_NONE : x % 100 == 4 ? PT_BTRY : PT_METL; });
}

void Optics(Simulation& sim) {
    Paint(sim, [](int x, int y) {
        if (x / 24 % 3 == 0 && y / 24 % 3 == 0)
            return (x + y) / 72 % 2 ? PT_GLAS : PT_DMND;
        return rng::OneIn(4) ? PT_PHOT : PT_NONE;
    });
}

void Soup(Simulation& sim) {
    sim.ambientHeat = true;
    Paint(sim, [](int, int) { return rng::OneIn(10) ? rng::Below(BuiltInElementCount) : PT_NONE; });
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
};

} // namespace

std::unique_ptr<Simulation> SeededScene::Build() const {
    rng::Seed(1);
    auto sim = std::make_unique<Simulation>();
    sim->SetEdgeMode(EDGE_SOLID);
    fill(*sim);
    return sim;
}

std::span<const SeededScene> SeededScenes() {
    return Scenes;
}
