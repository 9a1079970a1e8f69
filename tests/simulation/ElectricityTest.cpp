// Sparking, INST networks and conductive walls.
#include "simulation/Snapshot.h"
#include "support/simulation/Scene.h"

namespace {

struct Electricity : Scene {
    // Takes block coordinates, both ends included, and turns them into the cells that `FillWall`
    // expects.
    void LayWire(int left, int top, int right, int bottom, WallId wall = WL_CONDUCTOR) {
        FillWall(left * BlockSize, top * BlockSize, right * BlockSize, bottom * BlockSize, wall);
    }
};

// The metal itself becomes the spark, which is why its own index is returned and `ctype` keeps
// what it was.
TEST_F(Electricity, CreatingASparkSparksAnIdleConductor) {
    const Particle& metal = Put(10, 10, PT_METL);
    Put(11, 10, PT_SAND);
    EXPECT_EQ(sim.PartCreate(CREATE_CHECKED, 10, 10, PT_SPRK), IndexOf(metal));
    EXPECT_EQ(metal.ctype, PT_METL);
    EXPECT_EQ(metal.life, SparkLife);
    EXPECT_FLOAT_EQ(metal.temp, RoomTemperature + 10);
    // In turn a conductor already sparked, one that does not conduct, and an empty cell.
    for (const int x : {10, 11, 12})
        EXPECT_EQ(sim.PartCreate(CREATE_FORCED, x, 10, PT_SPRK), -1);
}

// The column at 30 runs on past both sides of the row, so the two cross without touching. The one
// at 50 starts below the row and joins it. The snapshot lets the crossing be tried from the other
// wire.
TEST_F(Electricity, InstWiresConnectAtJoinsButNotAtCrossings) {
    Fill(20, 50, 60, 50, PT_INST);
    Fill(30, 40, 30, 49, PT_INST);
    Fill(30, 51, 30, 60, PT_INST);
    Fill(50, 51, 50, 60, PT_INST);
    const auto snapshot = sim.TakeSnapshot();

    EXPECT_TRUE(sim.SparkInstNetwork(20, 50));
    EXPECT_EQ(TypeAt(50, 60), PT_SPRK);
    EXPECT_EQ(TypeAt(30, 40), PT_INST);
    EXPECT_EQ(TypeAt(30, 60), PT_INST);

    sim.RestoreSnapshot(*snapshot);
    EXPECT_TRUE(sim.SparkInstNetwork(30, 40));
    EXPECT_EQ(TypeAt(30, 60), PT_SPRK);
    EXPECT_EQ(TypeAt(20, 50), PT_INST);
}

TEST_F(Electricity, FloodsStopAtTheEdgesOfTheField) {
    for (const ui::Point corner : {ui::Point{0, 0}, ui::Point{FieldWidth - 6, FieldHeight - 6}}) {
        Fill(corner.X, corner.Y, corner.X + 5, corner.Y + 5, PT_INST);
        // Starting from every cell of the patch also sparks those an earlier flood passed by.
        for (int i = 0; i < 36; ++i)
            sim.SparkInstNetwork(corner.X + i % 6, corner.Y + i / 6);
    }
    EXPECT_EQ(Count(PT_INST), 0);

    LayWire(0, 0, BlocksWide - 1, BlocksHigh - 1);
    sim.ElectrifyWalls(0, 0);
    EXPECT_EQ(sim.elecMap[BlocksHigh - 1][BlocksWide - 1], 16);
}

// `ElectrifyWalls` takes blocks. Charge starts at 16 and loses 1 a frame; at 8 the wire still
// refuses a new pulse, at 7 it accepts one.
TEST_F(Electricity, WallWiresCrossAndRestBetweenPulses) {
    LayWire(10, 20, 30, 20);
    LayWire(20, 10, 20, 30);
    sim.ElectrifyWalls(10, 20);
    EXPECT_EQ(sim.elecMap[20][30], 16);
    EXPECT_EQ(sim.elecMap[10][20] + sim.elecMap[30][20], 0);

    Step(8);
    sim.ElectrifyWalls(10, 20);
    EXPECT_EQ(sim.elecMap[20][30], 8);
    Step();
    sim.ElectrifyWalls(10, 20);
    EXPECT_EQ(sim.elecMap[20][30], 16);
}

// The detector covers cells 40 to 43 and the wall ends at 83, so the metal at 84 touches its end.
TEST_F(Electricity, ADetectorOpensAWallAndSparksMetalOnItsWire) {
    Becalm();
    LayWire(10, 20, 10, 20, WL_DETECTOR);
    LayWire(11, 20, 20, 20, WL_EWALL);
    const Particle& metal = Put(84, 81, PT_METL);
    Step();
    EXPECT_TRUE(sim.air.blockAir[20][15]);

    Put(41, 81, PT_SAND);
    Step(4);
    EXPECT_FALSE(sim.air.blockAir[20][15]);
    EXPECT_EQ(metal.type, PT_METL);
    Step();
    EXPECT_EQ(metal.type, PT_SPRK);
}

} // namespace
