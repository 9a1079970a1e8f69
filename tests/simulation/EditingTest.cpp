/*
 * Checks the editing calls of the simulation: painting and flooding with particles and walls,
 * decoration, tools, and the readings shown at a point or on a sign. A test sets up a small scene,
 * makes the call and then counts particles or wall blocks, or reads single values back. Cells and
 * blocks are different units here: particles are placed by cell, walls by block of `BlockSize`
 * cells a side. Many calls use coordinates far outside the field to check that shapes are clipped
 * without overflow.
 */
#include "graphics/Graphics.h"
#include "simulation/FieldDescriptor.h"
#include "simulation/PointSample.h"
#include "simulation/Walks.h"
#include "support/simulation/Scene.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// The live area is the field less one block along each side. Floods of particles keep to it, while
// brushes and boxes may paint the border too.
constexpr int LiveCellCount = (FieldWidth - 2 * BlockSize) * (FieldHeight - 2 * BlockSize);

/// An energy element with no rules of its own.
constexpr int Pulse = 200;

class Editing : public Scene {
protected:
    // The move table is built again once the element has its properties, so that it takes the new
    // energy element into account.
    Editing() {
        Element& pulse = sim.elements[Pulse];
        pulse.Name = "PULS";
        pulse.Enabled = 1;
        pulse.Properties = TYPE_ENERGY;
        sim.BuildMoveTable();
    }

    const Brush dot{{0, 0}};
    const Brush square{{1, 1}};

    // Counts blocks, not cells.
    int CountWalls(int wall) const { return std::ranges::count(sim.wallMap.Values(), wall); }
};

using Painting = Editing;
using WallPainting = Editing;
using Decorating = Editing;
using SimTools = Editing;
using Sampling = Editing;

// Shapes are clipped to the field: of the nine cells around (0, 383) four remain. A one-cell brush
// fills the corners of the line and makes 6 cells. The 3 by 3 brush cuts them and covers 22; with
// filled corners it would be 24. Without a brush `CreateLine` makes nothing, while `PartLine`
// gives 11 cells on the diagonal and 10 corners. The corners of a box may come in any order.
TEST_F(Painting, ShapesCoverTheirCellsInsideTheField) {
    sim.CreateParts(0, 383, PT_METL, &square);
    EXPECT_EQ(Count(PT_METL), 4);
    sim.CreateLine(10, 10, 13, 12, PT_DUST, &dot);
    EXPECT_EQ(Count(PT_DUST), 6);
    sim.CreateLine(20, 20, 23, 22, PT_STNE, &square);
    EXPECT_EQ(Count(PT_STNE), 22);
    sim.CreateLine(30, 30, 40, 40, PT_SAND, nullptr);
    EXPECT_EQ(Count(PT_SAND), 0);
    sim.PartLine(30, 30, 40, 40, PT_SAND);
    EXPECT_EQ(Count(PT_SAND), 21);
    sim.CreateBox(INT_MAX, 101, INT_MIN, 100, PT_WATR);
    EXPECT_EQ(Count(PT_WATR), 2 * FieldWidth);
}

// A result has two characters for a cell, the particle and then the energy particle. The row
// starts as "-- M- -P DP". Erasing takes the pulse and leaves the dust below it. Specific delete
// removes the chosen type and places nothing, but does not narrow an eraser. Replace wins when
// both flags are set. Brush and box differ for a lone pulse: the brush puts water in its place,
// the box leaves it.
TEST_F(Painting, FlagsDecideWhatBecomesOfEachCell) {
    // A row of four cells: empty, metal, a pulse, and dust under a pulse.
    const struct {
        int type;
        int flags;
        int chosen;
        bool byBrush;
        const char* result;
    } cases[] = {
        {PT_WATR, PAINT_PLAIN, 0, true, "W- M- WP DP"},
        {PT_NONE, PAINT_PLAIN, 0, true, "-- -- -- D-"},
        {PT_NONE, PAINT_SPECIFIC_DELETE, PT_METL, true, "-- -- -- D-"},
        {PT_WATR, PAINT_SPECIFIC_DELETE, PT_METL, false, "-- -- -P DP"},
        {PT_WATR, PAINT_SPECIFIC_DELETE, Pulse, true, "-- M- -- D-"},
        {PT_WATR, PAINT_REPLACE, 0, true, "-- W- -P D-"},
        {PT_WATR, PAINT_REPLACE | PAINT_SPECIFIC_DELETE, PT_METL, false, "-- W- -P DP"},
        {PT_NONE, PAINT_REPLACE, PT_METL, true, "-- -- -P DP"},
        {PT_WATR, PAINT_REPLACE, Pulse, true, "-- M- W- D-"},
        {PT_WATR, PAINT_REPLACE, Pulse, false, "-- M- -P D-"},
    };
    const auto initial = [&](MapEntry entry) {
        return entry ? sim.elements[entry.Type()].Name[0] : '-';
    };
    for (const auto& [type, flags, chosen, byBrush, result] : cases) {
        sim.ClearSim();
        Put(11, 10, PT_METL);
        Put(12, 10, Pulse);
        Put(13, 10, PT_DUST);
        Put(13, 10, Pulse);
        sim.replaceFlags = flags;
        sim.replaceElement = chosen;
        if (byBrush)
            sim.CreateLine(10, 10, 13, 10, type, &dot);
        else
            sim.CreateBox(10, 10, 13, 10, type);

        std::string row;
        for (int x = 10; x <= 13; ++x)
            row += {' ', initial(sim.pmap[10][x]), initial(sim.energyMap[10][x])};
        // Each cell is written with a space before it, so the first character is dropped.
        EXPECT_EQ(row.substr(1), result) << type << ' ' << flags << ' ' << chosen;
    }
}

// The wall is one block wide, in columns 100 to 103, and lets liquids through but not dust.
// Refused starts, in the border, on the wall or outside, return 1 and place nothing.
TEST_F(Painting, FloodFillsTheLiveAreaUpToWallsThatKeepItsElementOut) {
    sim.CreateWallBox(100, 0, 100, 383, WL_LIQUID);
    for (const ui::Point refused : {ui::Point{3, 50}, {100, 50}, {-1, 50}})
        EXPECT_EQ(sim.FloodParts(refused.X, refused.Y, PT_DUST), 1);
    EXPECT_EQ(sim.FloodParts(50, 50, PT_DUST, PT_NUM), 1);
    EXPECT_EQ(Count(PT_DUST), 0);

    EXPECT_EQ(sim.FloodParts(50, 50, PT_DUST), 1);
    // Columns 4 to 99 and rows 4 to 379.
    EXPECT_EQ(Count(PT_DUST), 96 * 376);
    sim.FloodParts(500, 50, PT_WATR);
    // Water passes the wall, so it takes the remaining live cells, those on the wall included, and
    // stops at the dust.
    EXPECT_EQ(Count(PT_WATR), LiveCellCount - 96 * 376);

    sim.FloodParts(50, 50, PT_STNE, PT_DUST, PAINT_REPLACE);
    EXPECT_EQ(Count(PT_STNE), 96 * 376);
    sim.FloodParts(500, 50, PT_NONE);
    EXPECT_EQ(Count(PT_WATR), 0);
    EXPECT_EQ(Count(PT_STNE), 96 * 376);

    // Erasing from a start on a wall takes the wall instead of particles.
    sim.FloodParts(100, 50, PT_NONE);
    EXPECT_EQ(CountWalls(WL_LIQUID), 0);
}

// Floods that find nothing to change return 1, those whose particle cannot be created return 0.
// Neither may go round forever.
TEST_F(Painting, FloodEndsWhenItChangesNothing) {
    EXPECT_EQ(sim.FloodParts(50, 50, PT_NONE), 1);
    EXPECT_EQ(sim.FloodParts(50, 50, PT_DUST, MatchStart, PAINT_REPLACE), 1);
    EXPECT_EQ(sim.FloodParts(50, 50, PT_SPRK), 0);
    // Forced creation piles particles into one cell until there is no room for more, so (50, 50)
    // is still empty and the flood fails for want of a free particle.
    while (sim.PartCreate(CREATE_FORCED, 5, 5, PT_METL) >= 0) {
    }
    EXPECT_EQ(sim.FloodParts(50, 50, PT_DUST), 0);
}

// The far edge counts: a width of 10 from column 10 clears columns 10 to 20, 11 of the 21 metal
// cells. The rectangle touches the wall block at 20 to 23 with one column and still clears it
// whole, with its charge. Of the three wall blocks the one from 24 remains. A sign without text
// stays although it lies inside.
TEST_F(Painting, ClearRectTakesParticlesWholeBlocksAndSigns) {
    sim.CreateBox(10, 10, 30, 10, PT_METL);
    sim.CreateWallBox(16, 12, 27, 12, WL_GRAVITY);
    sim.elecMap.AtCell(20, 12) = 9;
    sim.gravityWallsChanged = false;
    sim.signs = {{"a", 21, 12, 0}, {"gone", 20, 12, 0}, {"", 15, 11, 0}, {"b", 9, 10, 0}};

    sim.ClearRect(10, 10, 10, 2);
    EXPECT_EQ(Count(PT_METL), 10);
    EXPECT_EQ(CountWalls(WL_GRAVITY), 1);
    EXPECT_EQ(sim.elecMap.AtCell(20, 12), 0);
    EXPECT_TRUE(sim.gravityWallsChanged);
    EXPECT_EQ(sim.signs, (std::vector<Sign>{{"a", 21, 12, 0}, {"", 15, 11, 0}, {"b", 9, 10, 0}}));

    // Start plus size exceeds the range of an int here, and the rest must still be cleared.
    sim.ClearRect(1, 1, INT_MAX, INT_MAX);
    EXPECT_EQ(Count(PT_METL), 0);
}

// Metal columns are joined in turn at the bottom and at the top, which makes one winding path of
// more than 100,000 cells.
TEST_F(Painting, PropertyFloodFollowsAWindingBodyAndNothingElse) {
    for (int x = 4; x < 604; x += 2) {
        sim.CreateBox(x, 4, x, 379, PT_METL);
        Put(x + 1, x % 4 ? 4 : 379, PT_METL);
    }
    // Counted before the separate metal cell is added, so that cell must not be reached.
    const int body = Count(PT_METL);
    Put(607, 100, PT_METL);
    Put(5, 100, PT_DUST);
    Put(4, 100, Pulse);

    const FieldDescriptor& tmp2 = *FindField(Particle::DescribeFields(), "tmp2");
    EXPECT_FALSE(sim.FloodProperty(5, 5, tmp2, 7));
    EXPECT_FALSE(sim.FloodProperty(-1, 5, tmp2, 7));
    // The start cell holds a pulse above the metal. The flood takes the metal's body and leaves
    // the pulse alone.
    EXPECT_TRUE(sim.FloodProperty(4, 100, tmp2, 7));
    EXPECT_EQ(std::ranges::count(sim.parts, 7, &Particle::tmp2), body);
}

// Radii are divided by the block size, so 3 gives one block and 4 gives 3 by 3. Positions round
// towards zero: -3 still means block 0, while -4 lies outside. A negative radius of a whole block
// paints nothing.
TEST_F(WallPainting, StampsCoverWholeBlocksByRadius) {
    const struct {
        ui::Point at;
        int radius;
        int blocks;
    } cases[] = {{{10, 10}, 3, 1},  {{10, 10}, 4, 9},
                 {{-3, -3}, 0, 1},  {{-4, 10}, 0, 0},
                 {{10, 10}, -4, 0}, {{9999, 0}, INT_MAX, BlocksWide * BlocksHigh}};
    for (const auto& [at, radius, blocks] : cases) {
        sim.wallMap.Fill(WL_NONE);
        sim.CreateWalls(at.X, at.Y, radius, radius, WL_WALL);
        EXPECT_EQ(CountWalls(WL_WALL), blocks) << radius;
    }

    // The brush's radii take the place of those passed in: 8 and 0 cells make 5 blocks by 1.
    const Brush wide({8, 0});
    sim.CreateWalls(100, 100, 1, 1, WL_FAN, &wide);
    EXPECT_EQ(CountWalls(WL_FAN), 5);
    // Column -1 rounds to block 0, so this box covers the first column of blocks from top to
    // bottom.
    sim.CreateWallBox(INT_MIN, INT_MAX, -1, INT_MIN, WL_GAS);
    EXPECT_EQ(CountWalls(WL_GAS), BlocksHigh);
    // With a radius the line cuts its corners and has 4 blocks. Without one it fills them, which
    // adds 3.
    sim.CreateWallLine(200, 200, 215, 215, 1, 1, WL_EWALL);
    EXPECT_EQ(CountWalls(WL_EWALL), 4);
    sim.CreateWallLine(200, 200, 215, 215, 0, 0, WL_EWALL);
    EXPECT_EQ(CountWalls(WL_EWALL), 7);
}

TEST_F(WallPainting, FansStartStillAndStreamlinesKeepApart) {
    sim.fanVy.AtCell(40, 40) = 3;
    sim.SetWallCell(40, 40, WL_FAN);
    EXPECT_EQ(sim.fanVy.AtCell(40, 40), 0);

    // The radius is ignored for streamlines, and a block next to an existing one is refused. The
    // box of 5 by 3 blocks therefore gets every second block in both directions, 3 by 2.
    sim.CreateWalls(100, 100, 20, 20, WL_STREAMLINE);
    sim.SetWallCell(104, 104, WL_STREAMLINE);
    EXPECT_EQ(CountWalls(WL_STREAMLINE), 1);
    EXPECT_EQ(sim.wallMap.AtCell(100, 100), WL_STREAMLINE);
    sim.CreateWallBox(200, 200, 219, 211, WL_STREAMLINE);
    EXPECT_EQ(CountWalls(WL_STREAMLINE), 1 + 3 * 2);
}

// The default match is empty space. Erasing there returns 0, while a start that does not match
// returns 1 and changes nothing. Flooding a wall with its own type must end as well.
TEST_F(WallPainting, FloodsFillEmptySpaceOrTheWallTheyMatch) {
    sim.CreateWallBox(40, 0, 40, 383, WL_WALL);
    EXPECT_EQ(sim.FloodWalls(10, 10, WL_NONE), 0);
    EXPECT_EQ(sim.FloodWalls(40, 10, WL_FAN), 1);
    sim.FloodWalls(40, 10, WL_FAN, WL_GAS);
    sim.FloodWalls(40, 10, WL_WALL, WL_WALL);
    EXPECT_EQ(CountWalls(WL_WALL), BlocksHigh);

    // Wall floods reach the edge of the field, unlike those of particles: 10 columns of blocks
    // over the full height. The number 255 is stored as given.
    sim.FloodWalls(10, 10, WL_FAN);
    sim.FloodWalls(10, 10, 255, WL_FAN);
    EXPECT_EQ(CountWalls(255), 10 * BlocksHigh);
    sim.FloodWalls(10, 10, WL_NONE);
    EXPECT_EQ(CountWalls(WL_NONE), (BlocksWide - 1) * BlocksHigh);
}

// The ring has 2 * (153 + 96) - 4 = 494 blocks. The flag is cleared in between, so it shows that
// overwriting a gravity wall counts as a change. An unknown mode becomes the open one, which
// empties the ring.
TEST_F(WallPainting, EdgeModeWritesTheRingOverWhateverIsThere) {
    sim.SetWallCell(0, 100, WL_GRAVITY);
    EXPECT_TRUE(std::exchange(sim.gravityWallsChanged, false));
    sim.SetEdgeMode(EDGE_SOLID);
    EXPECT_EQ(CountWalls(WL_WALL), 494);
    EXPECT_TRUE(sim.gravityWallsChanged);

    sim.SetEdgeMode(7);
    EXPECT_EQ(sim.edgeMode, EDGE_OPEN);
    EXPECT_EQ(CountWalls(WL_WALL), 0);
}

// Colours are stored as alpha, red, green, blue, and the blending modes leave alpha at 0x80. White
// at full alpha adds 3 to each channel and at alpha 100 adds 1, with channels held between 0 and
// 255: 0xFE becomes 0xFF, and 0x01 less 3 becomes 0. An unknown mode changes nothing.
TEST_F(Decorating, ModesCombineTheColourWithTheDecoration) {
    const struct {
        int mode;
        Rgba colour;
        std::uint32_t result;
    } cases[] = {
        {DECO_DRAW, {300, -5, 128, 255}, 0xFFFF0080},
        {DECO_ADD, White, 0x8067FF04},
        {DECO_ADD, {255, 0, 255, 100}, 0x8065FE02},
        {DECO_SUBTRACT, White, 0x8061FB00},
        {DECO_MULTIPLY, White, 0x8065FF01},
        {DECO_DIVIDE, White, 0x8063FB01},
        {DECO_DIVIDE, White.WithAlpha(0), 0x8064FE01},
        {DECO_CLEAR, White, 0},
        {99, White, 0x8064FE01},
    };
    Particle& part = Put(10, 10, PT_METL);
    const Particle& above = Put(10, 10, Pulse);
    for (const auto& [mode, colour, result] : cases) {
        part.dcolour = 0x8064FE01;
        sim.DecoBrush(11, 11, colour, mode, &square);
        EXPECT_EQ(part.dcolour, result) << mode;
    }
    // The brush colours the particle and not the energy particle above it.
    EXPECT_EQ(above.dcolour, 0u);
}

// The inner cells and the middle row are white, yet the first smudge leaves the centre at 0, so
// they take no part. Later two outer cells count, and undecorated ones do not thin the average:
// red (10 + 21) / 2 rounds up to 16, blue is 100.
TEST_F(Decorating, SmudgeAveragesTheFarCorners) {
    sim.CreateBox(8, 8, 12, 12, PT_METL);
    sim.DecoBox(9, 9, 11, 11, White, DECO_DRAW);
    sim.DecoLine(8, 10, 12, 10, White, DECO_DRAW, &dot);
    Particle& centre = At(10, 10);
    centre.dcolour = 0;
    sim.DecoPoint(10, 10, White, DECO_SMUDGE);
    EXPECT_EQ(centre.dcolour, 0u);

    sim.DecoPoint(8, 9, {10, 0, 0}, DECO_DRAW);
    sim.DecoPoint(12, 12, {21, 0, 200}, DECO_DRAW);
    sim.DecoPoint(10, 10, White, DECO_SMUDGE);
    EXPECT_EQ(centre.dcolour, 0xFC100064);
    sim.DecoPoint(10, 10, White, DECO_SMUDGE);
    EXPECT_EQ(centre.dcolour, 0xFF100064);
}

// Strength 10 warms metal by 20 degrees but a pump by 1. Wind is no tool for the brush and does
// nothing there, like -1.
TEST_F(SimTools, HeatAndCoolWithinTheLimitsAndPumpsGently) {
    Particle& metal = Put(10, 10, PT_METL);
    Particle& pump = Put(11, 10, PT_METL);
    pump.type = PT_PUMP;
    metal.temp = pump.temp = 300;
    sim.ToolLine(5, 10, 15, 10, TOOL_HEAT, &dot, 10);
    EXPECT_FLOAT_EQ(metal.temp, 320);
    EXPECT_FLOAT_EQ(pump.temp, 301);

    for (const int noTool : {-1, int(TOOL_WIND)})
        sim.ToolBrush(10, 10, noTool, &dot);
    EXPECT_FLOAT_EQ(metal.temp, 320);
    sim.ToolBrush(10, 10, TOOL_COOL, &dot, 1000);
    EXPECT_EQ(metal.temp, MIN_TEMP);
}

// Pressure is added once for each cell of the block, 16 times 0.05. Mass is set instead: 16 cells
// at strength 2 still give 10, and the later brush replaces the value in block 1 with -5.
TEST_F(SimTools, PressureAddsUpForEachCellAndMassIsSet) {
    sim.ToolBox(INT_MIN, INT_MIN, 3, 3, TOOL_AIR);
    EXPECT_NEAR(sim.PressureAt(0, 0), 16 * 0.05, 1e-5);
    sim.ToolBox(0, 0, 3, 3, TOOL_VAC, 1e6);
    EXPECT_EQ(sim.PressureAt(0, 0), -MaxPressure);

    sim.ToolBox(0, 0, 7, 3, TOOL_PGRV, 2);
    sim.ToolBrush(5, 1, TOOL_NGRV, &square);
    EXPECT_EQ(sim.gravity.massMap[0][0], 10);
    EXPECT_EQ(sim.gravity.massMap[0][1], -5);
}

// Cell (41, 22) lies in block (10, 5). The pulse was placed second and has index 1; it is reported
// in preference to the water.
TEST_F(Sampling, ReportsTheEnergyParticleAndItsBlock) {
    Put(41, 22, PT_WATR);
    Put(41, 22, Pulse);
    sim.SetWallCell(41, 22, WL_FAN);
    sim.air.velocityY[5][10] = 3;
    sim.gravity.gravityX[5][10] = 4;
    // Set by hand, since no step has run to count the particles.
    sim.particleCount = 2;

    const PointSample sample = sim.SamplePoint(41, 22);
    EXPECT_EQ(sample.particle.type, Pulse);
    EXPECT_EQ(sample.index, 1);
    EXPECT_EQ(sample.wallType, WL_FAN);
    EXPECT_EQ(sample.velocityY, 3);
    EXPECT_EQ(sample.gravityX, 0) << "Newtonian gravity is off";

    const PointSample outside = sim.SamplePoint(-1, 22);
    EXPECT_FALSE(outside.inField);
    EXPECT_EQ(outside.airTemperature, 0);
    EXPECT_EQ(outside.particleCount, 2);
}

// A reading needs the text to be exactly the placeholder, so a trailing space shows it as written.
// Without a particle the temperature is 0.00, not absolute zero in Celsius. A caption runs from
// the first bar after the colon to the first closing brace, and long text is cut to 255
// characters.
TEST_F(Sampling, SignsShowReadingsAndCaptions) {
    Put(10, 10, PT_METL).temp = 300;
    sim.PressureAt(10, 10) = -1.5f;
    const struct {
        std::string text;
        int x;
        std::string shown;
    } cases[] = {
        {"{p}", 10, "Pressure: -1.50"},
        {"{p}", -1, "Pressure: 0.00"},
        {"{t}", 10, "Temp: 26.85"},
        {"{t}", 11, "Temp: 0.00"},
        {"{t} ", 10, "{t} "},
        {"{c:1234|My save}", 10, "My save"},
        {"{|:|a|b}c}", 10, "a|b"},
        {"{c:1234}", 10, "{c:1234}"},
        {std::string(300, '%'), 10, std::string(255, '%')},
    };
    for (const auto& [text, x, shown] : cases)
        EXPECT_EQ(Sign(text, x, 10, Sign::Left).DisplayText(sim), shown);
}

// The top is 18 above the anchor. At y = 19 that is row 1; at y = 18 the box moves to 4 below the
// anchor instead. An unknown justification counts as left.
TEST(Sign, BoxStandsAboveItsAnchorUnlessNearTheTop) {
    const int width = Graphics::TextWidth("Exit") + 5;
    const auto box = [](int y, int justification) {
        return Sign("", 100, y, justification).GetBox("Exit");
    };
    EXPECT_EQ(box(19, Sign::Right), (Sign::Box{100 - width, 1, width, 15}));
    EXPECT_EQ(box(18, Sign::Centre), (Sign::Box{100 - width / 2, 22, width, 15}));
    EXPECT_EQ(box(50, 7), (Sign::Box{100, 32, width, 15}));
}

// 10, 20, 30 and 40 are 0x0A, 0x14, 0x1E and 0x28, and the first lands in the lowest byte. The
// angle 255 must come back unsigned.
TEST(Orbits, ArePackedLowestByteFirst) {
    const Orbits orbits{{10, 20, 30, 40}, {0, 1, 2, 255}};
    Particle portal;
    Simulation::PackOrbitBytes(portal, orbits);
    EXPECT_EQ(portal.life, 0x281E140A);
    EXPECT_EQ(Simulation::UnpackOrbitBytes(portal).distances, orbits.distances);
    EXPECT_EQ(Simulation::UnpackOrbitBytes(portal).angles, orbits.angles);
}

} // namespace
