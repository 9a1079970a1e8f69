// The frame step, and the stages that run once in each particle pass.
#include "support/simulation/Scene.h"

namespace {

struct Frame : Scene {
    // The cells are offsets from the origin.
    void PutCells(int lifeType, ui::Point origin, std::initializer_list<ui::Point> cells) {
        for (const ui::Point cell : cells)
            Put(origin.X + cell.X, origin.Y + cell.Y, WithCreationValue(PT_LIFE, lifeType));
    }
};

// A paused step still rebuilds the maps, so the particle is found at its new place. Of the five
// later steps two run as frames, and the flash loses 3 in each: 40 - 6 = 34.
TEST_F(Frame, WhilePausedOnlyMapsUnlessAskedToStep) {
    sim.paused = true;
    sim.empFlash = 40;
    Put(10, 10, PT_METL).x = 20;
    Step();
    EXPECT_EQ(TypeAt(20, 10), PT_METL);
    EXPECT_EQ(sim.frameCount, 0);

    sim.framesToStep = 2;
    Step(5);
    EXPECT_EQ(sim.frameCount, 2);
    EXPECT_EQ(sim.empFlash, 34);
}

// What goes: types out of range or not in use, a particle in the border, dust at the end of its
// life, and metal on an absorbing wall. Column 4 is the first live one, so that metal stays.
TEST_F(Frame, RemovesWhatHasNoPlace) {
    for (const int type : {-1, 256, INT_MAX, int(PT_146)})
        Put(50, 50, PT_METL).type = type;
    Put(3, 50, PT_METL);
    Put(60, 60, PT_DUST).life = 1;
    FillWall(100, 100, 100, 100, WL_ABSORB);
    Put(100, 100, PT_METL);
    Put(4, 50, PT_METL);
    Step(2);
    EXPECT_EQ(sim.particleCount, 1);
    EXPECT_EQ(sim.elementCount[PT_METL], 1);
    EXPECT_EQ(TypeAt(4, 50), PT_METL);
}

// Both cells are equally crowded, but the wall under the second prevents the collapse. The hole
// takes the place of the first particle and keeps the number swallowed in `tmp`.
TEST_F(Frame, ACrowdedCellCollapsesIntoABlackHole) {
    FillWall(200, 200, 200, 200, WL_EHOLE);
    for (int i = 0; i < 1500; ++i) {
        Put(50, 50, PT_METL);
        Put(200, 200, PT_METL);
    }
    sim.forceOvercrowdingCheck = true;
    Step();
    EXPECT_EQ(sim.parts[0].type, PT_NBHL);
    EXPECT_EQ(sim.parts[0].tmp, 1500);
    EXPECT_EQ(Count(PT_METL), 1500);
}

TEST_F(Frame, LoveGrowsIntoAHeart) {
    Put(20, 20, PT_LOVE);
    Put(5, 100, PT_LOVE);
    Step();
    EXPECT_EQ(Count(PT_LOVE), 20);
    // The particle it grew from is not part of the heart.
    EXPECT_EQ(TypeAt(20, 20), PT_NONE);
    EXPECT_EQ(TypeAt(22, 26), PT_LOVE);
}

// A glider moves one cell diagonally in 4 generations, so 24 steps carry it 6 cells, to (610,
// 382). Beyond the live area it comes in again 604 columns and 376 rows back, at (6, 6).
TEST_F(Frame, AGliderCrossesTheCornerOfTheLiveArea) {
    const auto glider = {ui::Point{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    PutCells(0, {604, 376}, glider);
    Step(4 * 6);
    EXPECT_EQ(Count(PT_LIFE), 5);
    for (const ui::Point cell : glider)
        EXPECT_EQ(TypeAt(6 + cell.X, 6 + cell.Y), PT_LIFE);
}

// Two neighbours against one decide the first birth. In the second it is two against two, and
// `ThreeFour` wins although `LongLife` was laid first.
TEST_F(Frame, TheMajorityOfNeighboursClaimsABirth) {
    constexpr int Conway = 0, HighLife = 1, ThreeFour = 9, LongLife = 10;
    PutCells(HighLife, {50, 50}, {{-1, -1}, {1, -1}});
    PutCells(Conway, {50, 50}, {{0, 1}});
    PutCells(LongLife, {100, 50}, {{-1, -1}, {1, -1}});
    PutCells(ThreeFour, {100, 50}, {{-1, 1}, {1, 1}});
    Step();
    EXPECT_EQ(At(50, 50).ctype, HighLife);
    EXPECT_EQ(At(100, 50).ctype, ThreeFour);
}

// A lone cell dies by degrees and is gone after the fifth step. The unknown type has disappeared
// by the fourth.
TEST_F(Frame, CellsWithManyStatesLingerAndUnknownOnesGo) {
    constexpr int StarWars = 21;
    PutCells(StarWars, {50, 50}, {{0, 0}});
    Put(80, 80, PT_LIFE).ctype = 30;
    Step(4);
    EXPECT_EQ(Count(PT_LIFE), 1);
    Step();
    EXPECT_EQ(Count(PT_LIFE), 0);
}

TEST_F(Frame, WirelessStatesAndPipeTriggersTakeEffectInTheNextPass) {
    sim.wireless[100].pending = true;
    sim.wirelessSettle = 2;
    // Keeps the element's own update from running, so the change in `tmp` comes from the pass
    // itself.
    sim.scriptUpdateModes[PT_PPIP] = ScriptUpdateMode::Instead;
    Particle& pipe = Put(50, 50, PT_PPIP);
    pipe.tmp = 1 << 29 | 1;
    sim.ppipChanged = true;
    Step();
    EXPECT_TRUE(sim.wireless[100].current);
    EXPECT_EQ(pipe.tmp, 1 << 26 | 1);
    // Nothing has set the pending state again, so the channel falls silent.
    Step();
    EXPECT_FALSE(sim.wireless[100].current);
}

} // namespace
