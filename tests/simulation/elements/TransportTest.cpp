// Pipes, portals and storage.
#include "simulation/Spectrum.h"
#include "simulation/elements/force/Force.h"
#include "simulation/elements/powered/Powered.h"
#include "support/simulation/Scene.h"

namespace {

struct Transport : Scene {
    Transport() { Becalm(); }

    /// A finished pipe from (100, 100) to (120, 100), whose exit is at the right.
    void LayPipe(int type) {
        // The pipe needs time to wall itself in before the cell at (121, 100) is deleted. That gap
        // in the shell marks the exit, and the second wait lets the direction spread back along
        // all 21 segments.
        Fill(100, 100, 120, 100, type);
        Step(65);
        sim.DeleteAt(121, 100);
        Step(130);
    }

    Particle& PutSpark(int x, int y, int conductor) {
        Particle& spark = Put(x, y, conductor);
        sim.Spark({spark, IndexOf(spark), x, y}, 3);
        return spark;
    }
};

TEST_F(Transport, APipeBuildsItsShellAndCarriesToTheExit) {
    LayPipe(PT_PIPE);
    // The shell reaches two cells out on every side, so pipe and shell cover 25 by 5 cells. Less
    // the 21 segments and the opened exit, 103 bricks remain.
    EXPECT_EQ(Count(PT_BRCK), 25 * 5 - 21 - 1);
    // Counted back from the exit, the segments take 2, 4, 3; neighbours differ, which gives the
    // pipe its direction.
    EXPECT_EQ(At(120, 100).ctype, 2);
    EXPECT_EQ(At(119, 100).ctype, 4);
    EXPECT_EQ(At(118, 100).ctype, 3);

    // Only the inner brick goes; the outer one at (98, 100) stays behind the grain.
    sim.DeleteAt(99, 100);
    Particle& grain = Put(99, 100, PT_SAND);
    grain.life = 7;
    grain.tmp = 8;
    grain.ctype = 9;
    ASSERT_TRUE(StepUntil(500, [&] { return TypeAt(121, 100) == PT_SAND; }));
    const Particle& delivered = At(121, 100);
    EXPECT_EQ(std::tuple(delivered.life, delivered.tmp, delivered.ctype), std::tuple(7, 8, 9));
    EXPECT_EQ(Count(PT_SAND), 1);
}

TEST_F(Transport, ACooledPipeTakesItsColourWithoutAShell) {
    // Each temperature picks one ctype: 200 gives 2, 150 gives 3 and 50 gives 4.
    Put(100, 100, PT_PIPE).temp = 200;
    Put(110, 100, PT_PIPE).temp = 150;
    Put(120, 100, PT_PIPE).temp = 50;
    EXPECT_EQ(LookOf(At(110, 100)).colour, (Rgba{1, 50, 1}));
    Step(55);
    EXPECT_EQ(std::tuple(At(100, 100).ctype, At(110, 100).ctype, At(120, 100).ctype),
              std::tuple(2, 3, 4));
    EXPECT_EQ(Count(PT_BRCK), 0);
}

TEST_F(Transport, SparksStopReverseAndRestartAPoweredPipe) {
    LayPipe(PT_PPIP);
    // Swaps a brick in the shell's outer row for a spark, updates it once and removes it, so that
    // no command lingers into the next.
    const auto command = [&](int conductor) {
        sim.DeleteAt(103, 98);
        Update(PutSpark(103, 98, conductor));
        sim.DeleteAt(103, 98);
        Step(20);
    };
    command(PT_NSCN);
    // This cell lies in the shell on the opposite side and near the other end, so its tmp shows
    // that the command went all the way.
    EXPECT_EQ(At(118, 102).tmp, 0);
    Element_PIPE::Load(At(110, 100), {.type = PT_WATR, .temp = 300});
    EXPECT_EQ(LookOf(At(110, 100)).colour, Rgba::FromPixel(sim.elements[PT_WATR].Colour));
    command(PT_INST);
    // Reversing doesn't restart the pipe: the water is still where it was loaded.
    EXPECT_FALSE(Element_PIPE::IsEmpty(At(110, 100)));
    command(PT_PSCN);
    EXPECT_EQ(At(118, 102).tmp, 1);
    // (100, 100) is the end away from the exit, so the water arriving there proves that the
    // reversal was remembered while the pipe stood still.
    EXPECT_TRUE(StepUntil(50, [&] { return !Element_PIPE::IsEmpty(At(100, 100)); }));
}

TEST_F(Transport, ATriggerCrossesCornersButNoGaps) {
    // The first three touch by their corners; the empty cell at x = 103 cuts off the last.
    for (const ui::Point at : {ui::Point{100, 100}, {101, 101}, {102, 100}, {104, 100}})
        Put(at.X, at.Y, PT_PPIP);
    Element_PPIP::FloodTrigger(sim, 100, 100, PT_NSCN);
    EXPECT_EQ(At(102, 100).tmp, int(Element_PIPE::OffMark));
    EXPECT_EQ(At(104, 100).tmp, 0);
}

TEST_F(Transport, APipeFeedsAPortalByItsTemperature) {
    Particle& segment = Put(100, 100, PT_PIPE);
    segment.tmp = Element_PIPE::Directed | 1 << 10;
    Element_PIPE::Load(segment, {.type = PT_PHOT, .ctype = FullSpectrum});
    // A tmp far beyond any channel number, yet the photon arrives in channel 3: the channel
    // doesn't come from tmp.
    Put(101, 100, PT_PRTI).tmp = 1'000'000;
    Element_PIPE::TransferContents(sim, IndexOf(segment), 0, 0);
    EXPECT_TRUE(Element_PIPE::IsEmpty(segment));
    EXPECT_EQ(sim.portalStore[3][0][0].ctype, FullSpectrum);
}

TEST_F(Transport, PortalsKeepChannelAndCourse) {
    Particle& inlet = Put(100, 100, PT_PRTI);
    Put(99, 100, PT_SAND).tmp2 = 42;
    Update(inlet);
    // Indices are channel, side of entry and slot. Sand coming from the left is filed under side
    // 7.
    EXPECT_EQ(sim.portalStore[3][7][0].type, PT_SAND);

    // The heat puts this outlet on another channel, so nothing may come out until it is cooled to
    // the inlet's temperature.
    Put(200, 100, PT_PRTO).temp = 1073.15f;
    Step(20);
    EXPECT_EQ(Count(PT_SAND), 0);
    At(200, 100).temp = RoomTemperature;
    ASSERT_TRUE(StepUntil(20, [&] { return Count(PT_SAND) == 1; }));
    // What went in from the left comes out on the right.
    EXPECT_EQ(Find(PT_SAND)->CellX(), 201);
    EXPECT_EQ(Find(PT_SAND)->tmp2, 42);

    // With every slot of that side taken, the inlet must leave the water where it is.
    sim.portalStore[3][7].fill({.type = PT_DUST});
    Put(99, 100, PT_WATR);
    Update(inlet);
    EXPECT_EQ(TypeAt(99, 100), PT_WATR);
}

TEST_F(Transport, PortalsCarrySparksAndLeaveTheConductor) {
    PutSpark(99, 100, PT_METL);
    Update(Put(100, 100, PT_PRTI));
    EXPECT_EQ(TypeAt(99, 100), PT_METL);
    Put(200, 100, PT_PRTO);
    Put(200, 99, PT_METL);
    EXPECT_TRUE(StepUntil(20, [&] { return TypeAt(200, 99) == PT_SPRK; }));
}

TEST_F(Transport, StorageKeepsItsElementUntilSparked) {
    Particle& storage = Put(100, 100, PT_STOR);
    storage.ctype = PT_WATR;
    Put(100, 101, PT_SAND);
    // Two cells off, yet within reach, while the sand next to the storage is passed over because
    // ctype names water.
    Put(102, 102, PT_WATR).temp = 350;
    Update(storage);
    EXPECT_EQ(storage.tmp, PT_WATR);
    EXPECT_EQ(Count(PT_WATR), 0);

    PutSpark(98, 100, PT_PSCN);
    Update(storage);
    EXPECT_EQ(At(101, 101).temp, 350);
    EXPECT_EQ(std::pair(storage.tmp, storage.life), std::pair(0, 10));
}

TEST_F(Transport, AStoredFighterDoesNotTakeAnothersLimbs) {
    Particle& storage = Put(100, 100, PT_STOR);
    Put(101, 100, PT_FIGH);
    sim.RebuildMaps();
    Update(storage);
    ASSERT_EQ(storage.tmp, PT_FIGH);
    // Placed while the first fighter is in storage, so this one may be given the slot the first
    // had. On release the first must get a slot of its own.
    const int otherSlot = Put(300, 100, PT_FIGH).tmp;
    PutSpark(98, 100, PT_PSCN);
    Update(storage);
    sim.RebuildMaps();
    EXPECT_NE(At(100, 101).tmp, otherSlot);
}

} // namespace
