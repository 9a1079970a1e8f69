/*
 * Checks whole frames pixel by pixel: walls, air views, signs, fire, trails, gravity effects, the
 * grid and the zoom lens. A test sets fields of the simulation and the renderer directly, calls
 * Draw and compares exact colours, often through Run for a row of pixels or Sketch for a block of
 * them. State carries over between the steps of a test, so later expectations build on what
 * earlier steps left. A map cell is four pixels wide and high and maps are indexed by row first,
 * so cell [1][2] covers x 8 to 11 and y 4 to 7.
 */
#include "renderer/Studio.h"

#include <string>

using testing::Each;
using testing::ElementsAre;

namespace {

using FrameDrawing = Studio;

/// A part of a picture, with a digit for each colour of `palette`, a dot for black and
/// a space between the rows.
std::string Sketch(const Canvas& picture, ui::Point origin, ui::Point size,
                   const std::vector<Pixel>& palette) {
    // A lit pixel outside the palette becomes '?', so a wrong colour fails the comparison instead
    // of passing for black. Digits count up from '1', which limits a palette to nine colours.
    std::string sketch;
    for (int y = 0; y < size.Y; y++) {
        sketch += y ? " " : "";
        for (int x = 0; x < size.X; x++) {
            const Pixel pixel = picture.At(origin.X + x, origin.Y + y);
            const auto found = std::ranges::find(palette, pixel);
            sketch += found != palette.end() ? char('1' + (found - palette.begin()))
                      : pixel                ? '?'
                                             : '.';
        }
    }
    return sketch;
}

} // namespace

TEST_F(FrameDrawing, ModeLists) {
    EXPECT_EQ(renderer.GetRenderMode(), 0x04FFF381u);
    renderer.AddRenderMode(RENDER_BASC);
    renderer.AddRenderMode(RENDER_EFFE);
    renderer.RemoveRenderMode(RENDER_FIRE);
    EXPECT_THAT(renderer.GetRenderModes(), ElementsAre(0x0400F381u, 0xFF00F270u));
    // The single mode is the OR of the list: 0x0400F381 | 0xFF00F270 = 0xFF00F3F1.
    EXPECT_EQ(renderer.GetRenderMode(), 0xFF00F3F1u);

    renderer.SetDisplayModes({DISPLAY_WARP, DISPLAY_AIRV});
    // A mode that is already listed leaves the list as it is. DISPLAY_PERS is new to it, and
    // adding that takes DISPLAY_AIRV out.
    renderer.AddDisplayMode(DISPLAY_WARP);
    EXPECT_EQ(renderer.GetDisplayMode(), DISPLAY_WARP | DISPLAY_AIRV);
    renderer.AddDisplayMode(DISPLAY_PERS);
    EXPECT_THAT(renderer.GetDisplayModes(), ElementsAre(DISPLAY_WARP, DISPLAY_PERS));
}

TEST_F(FrameDrawing, AirDisplays) {
    struct Case {
        unsigned mode;
        float pressure;
        bool ambientHeat;
        Pixel expected;
    };
    // Pressure wins over velocity when both are set, and the heat view wins over pressure, even
    // where it gives black because ambient heat is off. The velocity view fits 255 / 8 levels per
    // unit, rounded down: |-2| gives red 63 (0x3F), 6 gives blue 191 (0xBF) and a pressure of 1
    // gives green 31 (0x1F), while a negative pressure gives no green.
    const Case cases[] = {
        {DISPLAY_AIRP, 9, false, 0xFF0000}, {DISPLAY_AIRP | DISPLAY_AIRV, -4, false, 0x00007F},
        {DISPLAY_AIRV, 1, false, 0x3F1FBF}, {DISPLAY_AIRV, -1, false, 0x3F00BF},
        {DISPLAY_AIRC, 4, false, 0xA05861}, {DISPLAY_AIRC, -15, false, 0x6158FF},
        {DISPLAY_AIRH, 0, true, 0x1E00B2},  {DISPLAY_AIRH | DISPLAY_AIRP, 9, false, 0},
    };
    sim.air.velocityX[1][2] = -2;
    sim.air.velocityY[1][2] = 6;
    sim.air.airHeat[1][2] = 0;
    for (const Case& c : cases) {
        renderer.SetDisplayModes({c.mode});
        sim.air.pressure[1][2] = c.pressure;
        sim.ambientHeat = c.ambientHeat;
        Draw();
        EXPECT_THAT(Run(8, 7, 4), Each(c.expected)) << "case " << &c - cases;
    }
}

TEST_F(FrameDrawing, WallStyles) {
    struct Case {
        int wall;
        bool powered;
        std::vector<Pixel> palette;
        const char* sketch;
    };
    // A powered WL_EWALL or WL_EHOLE shows the exact complement of its unpowered pattern.
    // WL_GRAVITY has diagonal stripes that move one pixel to the right per row. WallTypeCount is
    // one past the last wall type and must draw nothing.
    const Case cases[] = {
        {WL_FAN, false, {0x8080FF}, "1.1. .... .1.1 ...."},
        {WL_CONDUCTOR, false, {0xFFFF22}, "1.1. .... 1.1. ...."},
        {WL_WALL, false, {0x808080}, "1111 1111 1111 1111"},
        {WL_GRAVITY, false, {0xFFEE00, 0xAA9900, 0x202020}, "1233 3123 3312 2331"},
        {WL_CONDUCTIVE, false, {0xC0C0C0, 0x808080}, "1212 2222 1212 2222"},
        {WL_EWALL, false, {0x808080}, "1111 1.1. 1111 1.1."},
        {WL_EWALL, true, {0x808080}, ".... .1.1 .... .1.1"},
        {WL_EHOLE, false, {0x242424}, "1.1. .... 1.1. ...."},
        {WL_EHOLE, true, {0x242424}, ".1.1 1111 .1.1 1111"},
        {WallTypeCount, true, {}, ".... .... .... ...."},
    };
    renderer.SetRenderModes({RENDER_BASC});
    for (const Case& c : cases) {
        sim.wallMap[1][2] = c.wall;
        sim.elecMap[1][2] = c.powered;
        Draw();
        EXPECT_EQ(Sketch(screen, {8, 4}, {4, 4}, c.palette), c.sketch) << "wall " << c.wall;
    }
}

TEST_F(FrameDrawing, WallsGlowInBlobModeAndWhenPowered) {
    sim.wallMap[1][2] = WL_CONDUCTOR;
    renderer.SetRenderModes({RENDER_BLOB});
    Draw();
    // Both pixels lie in the row above the wall's cell, so their colour comes from the halo alone.
    EXPECT_THAT(Run(7, 3, 2), ElementsAre(0x3F3F08, 0x6F6F0E));

    sim.wallMap[1][2] = WL_EHOLE;
    sim.elecMap[1][2] = 1;
    Draw();
    // A gap in the powered WL_EHOLE pattern (third row, third column in WallStyles), which has to
    // stay black although the halo is drawn.
    EXPECT_EQ(screen.At(10, 6), 0);
    EXPECT_NE(screen.At(7, 3), 0);

    sim.wallMap[1][2] = WL_DETECTOR;
    renderer.SetRenderModes({RENDER_FIRE});
    // The cell is still powered from the step before. Emptying the accumulation makes the colour
    // below the result of a single frame of fire.
    renderer.ClearAccumulation();
    Draw();
    EXPECT_EQ(screen.At(9, 5), 0xC01806);
}

TEST_F(FrameDrawing, StreamlinesFollowTheAirUpToAnotherInANewRowAndColumn) {
    // Both start in row 10, so the first line runs on through the second start: one line gives 63
    // at x 60, two add up to 126 at x 611.
    sim.wallMap[10][10] = sim.wallMap[10][20] = WL_STREAMLINE;
    sim.air.velocityX.Fill(8);
    Draw();
    EXPECT_EQ(screen.At(60, 42), Grey(63));
    EXPECT_EQ(screen.At(611, 42), Grey(126));

    sim.wallMap[10][20] = WL_NONE;
    // This start differs from the first in row and column, so the first line ends there. Beyond it
    // 63 shows that a single line goes on.
    sim.wallMap[20][20] = WL_STREAMLINE;
    sim.air.velocityY.Fill(8);
    Draw();
    EXPECT_EQ(screen.At(200, 200), Grey(63));

    sim.air.ClearFlow();
    Draw();
    // Without flow the start pixel comes out near white, where one passing line leaves 63.
    EXPECT_GE(screen.At(42, 42), Grey(254));
}

TEST_F(FrameDrawing, WallIcons) {
    struct Case {
        int wall;
        ui::Point origin;
        std::vector<Pixel> palette;
        const char* sketch;
    };
    // Icon colours are one level below those that WallStyles expects in the field, for example
    // 0xFEED00 for 0xFFEE00. WL_NONE has an icon too, while the numbers just outside the wall
    // types have none.
    const Case cases[] = {
        {WL_GRAVITY, {0, 0}, {0xFEED00, 0xA99800, 0x1F1F1F}, "123312 312331 331233"},
        {WL_EWALL, {4, 0}, {0x7F7F7F}, "11.... 1.11.1 1111.."},
        {WL_EHOLE, {4, 0}, {0x232323}, "..1111 .1..1. ....11"},
        {WL_NONE, {0, 0}, {0x7F7F7F}, ".1.1.1 ...... ..1.1."},
        {WL_NONE, {9, 2}, {0x7F7F7F, 0xFE0000}, ".1.111 22..11 122.11"},
        {WL_STREAMLINE, {20, 0}, {0x9F9F9F}, "111111 .....1 .....1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sketch(*Renderer::WallIcon(c.wall, 26, 14), c.origin, {6, 3}, c.palette),
                  c.sketch);
    EXPECT_EQ(Renderer::WallIcon(WL_STREAMLINE, 26, 14)->At(10, 4), Grey(254));
    EXPECT_FALSE(Renderer::WallIcon(-1, 26, 14));
    EXPECT_FALSE(Renderer::WallIcon(WallTypeCount, 26, 14));
}

TEST_F(FrameDrawing, SignsHaveABoxAStemAndALinkColour) {
    // Walls everywhere make the box visible: its black inside stands out against the grey, and its
    // frame and stem have their own colour.
    sim.wallMap.Fill(WL_WALL);
    sim.signs = {Sign("", 300, 100, Sign::Left), Sign("HELLO", 100, 19, Sign::Left),
                 Sign("{c:12|HELLO}", 200, 18, Sign::Right)};
    Draw();
    const std::vector<Pixel> palette{0xC0C0C0, 0x808080};
    // The sign at y 19 has its box above and the one at y 18 has it below, with a diagonal stem of
    // four pixels from the sign's own position. Sign::Left puts the left edge of the box at the
    // sign's x, Sign::Right the right edge.
    EXPECT_EQ(Sketch(screen, {99, 14}, {5, 6}, palette), "21... 21111 22221 22212 22122 21222");
    EXPECT_EQ(Sketch(screen, {197, 18}, {5, 6}, palette), "22212 22122 21222 12222 11112 ...12");
    EXPECT_THAT(Run(100, 7, 40), testing::Contains(Grey(255)));
    EXPECT_THAT(Run(160, 28, 40), testing::Contains(0x00BFFF));
    EXPECT_EQ(screen.At(300, 100), 0x808080);
}

TEST_F(FrameDrawing, FireSpreadsThroughItsKernelAndFadesInPlace) {
    FireMap fire;
    fire.Add(10, 10, White.WithAlpha(FireMap::WholeColour));
    fire.Spread(screen);
    // Block 10 starts at pixel 40, and its light reaches one block to each side, x 36 to 47. Each
    // weight is out of 256: 255 * 165 >> 8 = 164.
    const int kernelRow[] = {9, 28, 60, 103, 141, 165, 165, 141, 94, 51, 19, 0};
    for (int i = 0; i < std::ssize(kernelRow); i++)
        EXPECT_EQ(screen.At(36 + i, 40), Grey(255 * kernelRow[i] >> 8)) << i;

    // The blocks that are faded before the lit one see its old value, the others its new one.
    const int faded[3][3] = {{11, 12, 12}, {13, 126, 5}, {4, 5, 4}};
    // The faded map is compared through the picture it spreads, so the expected blocks are entered
    // by hand and spread onto a screen of their own.
    FireMap expected;
    for (int y = 0; y < 3; y++) {
        for (int x = 0; x < 3; x++)
            expected.Add(9 + x, 9 + y, Rgba::FromPixel(Grey(faded[y][x]), FireMap::WholeColour));
    }
    fire.Fade();
    Graphics expectedScreen;
    screen.Clear();
    fire.Spread(screen);
    expected.Spread(expectedScreen);
    EXPECT_TRUE(std::ranges::equal(screen.Pixels(), expectedScreen.Pixels()));
}

TEST_F(FrameDrawing, TrailsFadeAndEndWithTheirMode) {
    renderer.AddDisplayMode(DISPLAY_PERS);
    Dress({PMODE_FLAT | FIRE_ADD, {255, 1, 0}, White});
    Particle& part = Put(50, 50);
    Draw();
    part.type = PT_NONE;
    Draw();
    EXPECT_GT(LitPixels(), 1);

    // Turning the mode off drops what earlier frames left behind, so turning it on again starts
    // from black.
    renderer.RemoveDisplayMode(DISPLAY_PERS);
    renderer.AddDisplayMode(DISPLAY_PERS);
    Draw();
    EXPECT_EQ(LitPixels(), 0);

    part.type = Sitter;
    Draw();
    // Removing a render mode drops the trail as well: x 50, drawn before this, ends up black.
    // Later frames fade by one level per channel, so 0xFF0100 at x 51 becomes 0xFE0000 one frame
    // on.
    renderer.RemoveRenderMode(RENDER_FIRE);
    part.x = 51;
    Draw();
    part.x = 52;
    Draw();
    EXPECT_THAT(Run(50, 50, 3), ElementsAre(0, 0xFE0000, 0xFF0100));
}

TEST_F(FrameDrawing, GravityLensingSplitsColoursAndLosesTheFirstRowAndColumn) {
    renderer.AddDisplayMode(DISPLAY_WARP);
    Dress({PMODE_FLAT, White});
    Put(0, 5);
    Put(5, 0);
    Put(1, 1);
    Draw();
    // Of the three particles, those in column 0 and row 0 are lost under DISPLAY_WARP even without
    // gravity.
    EXPECT_EQ(screen.At(1, 1), Grey(255));
    EXPECT_EQ(LitPixels(), 1);

    sim.gravity.gravityX.Fill(8);
    Put(50, 50);
    Draw();
    // The white particle from x 50 arrives as three pixels, with red moved by 6, green by 7 and
    // blue by 8.
    EXPECT_THAT(Run(55, 50, 5), ElementsAre(0, 0xFF0000, 0x00FF00, 0x0000FF, 0));

    // RenderFrame is called without ClearScreen here. The red channel comes out full, while green
    // and blue keep what was on the screen.
    screen.At(56, 50) = 0x102030;
    renderer.RenderFrame();
    EXPECT_EQ(screen.At(56, 50), 0xFF2030);
}

TEST_F(FrameDrawing, GravityFieldAndZones) {
    renderer.gravityFieldShown = true;
    sim.gravity.gravityX[10][10] = 4;
    Draw();
    // The cell starts at x 40. Its field shows as every second pixel to the left of it, at 32, 34,
    // 36 and 38.
    EXPECT_EQ(Sketch(screen, {31, 40}, {10, 1}, {Grey(79)}), ".1.1.1.1..");
    EXPECT_EQ(LitPixels(), 4);

    for (int y = 0; y < 3; y++) {
        for (int x = 0; x < 3; x++)
            sim.wallMap[20 + y][20 + x] = x == 1 && y == 1 ? WL_NONE : WL_GRAVITY;
    }
    // The mask has to be built after the walls are placed. The ring encloses cell [21][21], whose
    // pixels start at 84, and the zone pattern has to leave it out.
    sim.gravity.BuildMask();
    renderer.gravityZonesShown = true;
    Draw();
    EXPECT_EQ(Sketch(screen, {0, 0}, {4, 2}, {0x775D00, Grey(15)}), "1222 2122");
    EXPECT_THAT(Run(84, 84, 4), Each(0));
}

TEST_F(FrameDrawing, GridAndExplosionFlash) {
    renderer.SetRenderModes({RENDER_FIRE});
    renderer.gridSize = 1;
    sim.empFlash = 100;
    Draw();
    // Grid lines run along multiples of four and are brighter where they cross. (3, 3) stays black
    // because the flash needs RENDER_EFFE, which is added next.
    EXPECT_EQ(Sketch(screen, {3, 3}, {3, 2}, {Grey(31), Grey(52)}), ".1. 121");

    renderer.AddRenderMode(RENDER_EFFE);
    Draw();
    // The flash covers the last pixel of the field, (611, 383), and stops there although the
    // screen goes on.
    EXPECT_THAT(Run(611, 383, 2), ElementsAre(0x23395B, 0));
}

TEST_F(FrameDrawing, ZoomLensMagnifiesItsScope) {
    renderer.zoomEnabled = true;
    renderer.zoomSize = 2;
    renderer.zoomFactor = 3;
    renderer.zoomScopeX = renderer.zoomScopeY = 50;
    renderer.zoomWindowX = renderer.zoomWindowY = 100;
    Put(51, 50);
    Draw();
    const std::vector<Pixel> palette{0xC0C0C0, SitterColour};
    EXPECT_EQ(Sketch(screen, {49, 49}, {4, 4}, palette), "1111 1.21 1..1 1111");
    // The scope's pixel (1, 0) fills x 103 to 105 and y 100 to 102 of the window, less a gap in
    // its last column and row, which leaves two by two lit pixels.
    EXPECT_EQ(Sketch(screen, {98, 98}, {9, 5}, palette),
              "111111111 1.......1 1....22.1 1....22.1 1.......1");

    renderer.SampleColour(103, 100);
    EXPECT_EQ(renderer.sampledColour, SitterColour);
    renderer.SampleColour(-1, 100);
    EXPECT_EQ(renderer.sampledColour, 0);
    const ImageBuffer dump = renderer.DumpFrame();
    EXPECT_EQ(dump.Width(), FieldWidth);
    EXPECT_EQ(dump.At(51, 50), SitterColour);
}

TEST_F(FrameDrawing, DottedRectangleMarksEachDotOnce) {
    // Dots sit where the offsets from the corner add up to an even number. In the second rectangle
    // the left and right sides coincide, and a dot drawn twice would cancel itself out.
    renderer.XorDottedRect(10, 10, 4, 3);
    renderer.XorDottedRect(15, 10, 1, 3);
    EXPECT_EQ(Sketch(screen, {10, 10}, {6, 3}, {0xC0C0C0}), "1.1..1 ...1.. 1.1..1");
}
