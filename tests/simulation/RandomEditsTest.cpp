/*
 * Drives a simulation with seeded random edits and checks after every frame that its store is
 * still consistent. Each edit first draws two points and a brush size, which the chosen action
 * then uses for painting, direct writes to fields and grids, walls, tools or settings. Edits pile
 * up between frames, and the settings last until they are drawn again. Snapshots are taken and
 * restored along the way, so undo has to cope with the damage too.
 */
#include "simulation/Brush.h"
#include "simulation/FieldDescriptor.h"
#include "simulation/PointSample.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"
#include "support/simulation/StoreCheck.h"
#include "util/Random.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Taking the array by reference keeps its length, so every entry is equally likely and a repeated
// one gains weight.
template <typename T, std::size_t Count>
const T& OneOf(const T (&choices)[Count]) {
    return choices[rng::Below(Count)];
}

/// Edits a simulation as a careless player and a hostile script would. It keeps to one corner of
/// the field, where particles meet each other and two edges.
class Vandal {
public:
    explicit Vandal(Simulation& victim) : sim(victim) {}

    void Edit() {
        using Action = void (Vandal::*)();
        // Repeats set the odds: of ten entries Paint has three and Poke two, the others one each.
        constexpr Action Actions[] = {&Vandal::Paint,    &Vandal::Paint,   &Vandal::Paint,
                                      &Vandal::Poke,     &Vandal::Poke,    &Vandal::Retype,
                                      &Vandal::Build,    &Vandal::UseTool, &Vandal::PokeBlock,
                                      &Vandal::Configure};
        from = {Coordinate(), Coordinate()};
        // The second point stays near the first, but may lie further outside the field, down to
        // -25.
        to = from + ui::Point{rng::Between(-20, 20), rng::Between(-20, 20)};
        brush.SetRadius({rng::Between(-1, 6), rng::Between(-1, 6)});
        (this->*OneOf(Actions))();
    }

private:
    static constexpr int Corner = 90;

    static int Coordinate() { return rng::Between(-5, Corner); }

    // Half the draws are values that break careless conversions: not a number, infinities, the
    // ends of int, a float too small to be normal, and both sides of a byte's limit. The rest are
    // small whole numbers, some of them negative.
    static double WildValue() {
        constexpr double Extremes[] = {NAN,     INFINITY, -INFINITY,    3e38,  -3e38, 1e-42,
                                       INT_MAX, INT_MIN,  MaxParticles, 1e6,   -1,    0,
                                       255,     256,      611.6,        383.6, -0.6,  9999};
        return rng::OneIn(2) ? OneOf(Extremes) : rng::Between(-2, 200);
    }

    /// Mostly an element that exists, often with a creation value.
    int Type() const {
        if (rng::OneIn(20))
            return ToInt(WildValue());
        // Draws again until it meets an enabled element, so at least one must stay enabled or the
        // loop would not end.
        int type = rng::Below(PT_NUM);
        while (!sim.elements[type].Enabled)
            type = rng::Below(PT_NUM);
        // The shift binds before the or, so the creation value sits above the low byte: element 5
        // with value 2 gives 5 | 512 = 517.
        return type | rng::Below(30) << 8;
    }

    static const FieldDescriptor& Field() {
        const auto fields = Particle::DescribeFields();
        return fields[rng::Below(fields.size())];
    }

    // Reaches one slot past the last active one, so edits also hit a slot that is not in use, but
    // never past the end of the array.
    int Slot() const { return rng::Below(std::min(sim.lastActiveIndex + 2, MaxParticles)); }

    void Paint() {
        const int type = rng::OneIn(8) ? PT_NONE : Type();
        switch (rng::Below(8)) {
        case 0: return sim.CreateBox(from.X, from.Y, to.X, to.Y, type);
        case 1: return sim.PartLine(from.X, from.Y, to.X, to.Y, type);
        // The second point may be left of or above the first, so width and height can be negative.
        case 2: return sim.ClearRect(from.X, from.Y, to.X - from.X, to.Y - from.Y);
        case 3:
            // The flood needs an element to replace, so it is skipped off the field and on an
            // empty cell.
            if (const Particle* body = sim.ParticleAt(from.X, from.Y); body && body->type > 0)
                sim.FloodParts(from.X, from.Y, type, body->type, PAINT_REPLACE);
            return;
        default: return sim.CreateLine(from.X, from.Y, to.X, to.Y, type, &brush);
        }
    }

    void Poke() {
        for (int pokes = 0; pokes < 40; ++pokes) {
            Particle& part = sim.parts[Slot()];
            const FieldDescriptor& field = Field();
            // Writes go straight into the particle, past the maps and counts, which the simulation
            // has to bring back into line. Free slots are left alone.
            if (part.type != PT_NONE)
                field.Set(part, WildValue());
        }
        const FieldDescriptor& field = Field();
        sim.FloodProperty(from.X, from.Y, field, WildValue());
    }

    void Retype() {
        const int slot = Slot();
        switch (rng::Below(3)) {
        case 0: sim.PartCreate(slot, from.X, from.Y, Type()); break;
        // The type range runs one past each end of the valid ones, and the position need not be
        // the particle's own.
        case 1: sim.PartChangeType(slot, from.X, from.Y, rng::Between(-1, PT_NUM)); break;
        default: sim.PartKill(slot);
        }
    }

    void Build() {
        const int wall = rng::OneIn(2) ? WL_NONE : rng::Below(WallTypeCount);
        sim.CreateWallLine(from.X, from.Y, to.X, to.Y, 0, 0, wall, &brush);
        if (rng::OneIn(5))
            sim.FloodWalls(to.X, to.Y, WL_NONE);
    }

    void UseTool() {
        const int tool = rng::Between(-1, TOOL_WIND);
        sim.ToolLine(from.X, from.Y, to.X, to.Y, tool, &brush, WildValue());
        const Rgba colour{ToInt(WildValue()), ToInt(WildValue()), 0, ToInt(WildValue())};
        sim.DecoLine(from.X, from.Y, to.X, to.Y, colour, rng::Between(-1, 7), &brush);
        // The reading is dropped; the call is there to run on whatever the edits have left.
        sim.SamplePoint(to.X, to.Y);
    }

    void PokeBlock() {
        BlockGrid<float>* const grids[] = {&sim.air.pressure, &sim.air.velocityX, &sim.air.airHeat,
                                           &sim.gravity.gravityY, &sim.fanVx};
        BlockGrid<float>& grid = *OneOf(grids);
        // The point can be as low as -5, and the grid is indexed directly, so the sign is removed
        // first.
        grid.AtCell(std::abs(from.X), std::abs(from.Y)) = WildValue();
    }

    void Configure() {
        sim.replaceFlags = rng::OneIn(3) ? rng::Below(4) : PAINT_PLAIN;
        sim.replaceElement = rng::OneIn(2) ? PT_NONE : Type();
        // This mode and the others drawn from -1 include values outside their range, as a script
        // could set them.
        sim.gravityMode = rng::Between(-1, 3);
        sim.air.airMode = rng::Between(-1, AirModeCount);
        sim.SetEdgeMode(rng::Between(-1, 2));
        sim.legacyHeat = rng::OneIn(3);
        sim.ambientHeat = rng::OneIn(3);
        sim.waterEqualisation = rng::OneIn(3);
        sim.prettyRiduvas = rng::OneIn(3);
        sim.paused = rng::OneIn(3);
    }

    Simulation& sim;
    EllipseBrush brush{{}};
    ui::Point from;
    ui::Point to;
};

class RandomEdits : public testing::TestWithParam<unsigned> {};

TEST_P(RandomEdits, LeaveTheStoreConsistent) {
    // Seeding comes first, so that every later draw follows from the parameter and a failing seed
    // can be run again.
    rng::Seed(GetParam());
    const auto sim = std::make_unique<Simulation>();
    Vandal vandal(*sim);
    std::unique_ptr<Snapshot> undo;

    for (int frame = 0; frame < 100; ++frame) {
        for (int edits = 0; edits < 12; ++edits)
            vandal.Edit();
        // Snapshots fall on frames 5, 25, 45 and so on, restores ten frames later, so there is
        // always one to restore.
        if (frame % 20 == 5)
            undo = sim->TakeSnapshot();
        if (frame % 20 == 15)
            sim->RestoreSnapshot(*undo);
        sim->StepFrame();
        ASSERT_TRUE(StoreIsConsistent(*sim)) << "frame " << frame;
    }
    // An empty field would pass the checks too easily.
    EXPECT_GT(sim->particleCount, 0);
}

// The end is left out: seeds 1 to 4, each with 100 * 12 = 1200 edits.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, testing::Range(1u, 5u));

} // namespace
