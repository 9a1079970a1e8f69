/*
 * Tests the drawing routines mainly by turning small canvases into text, so that a failed case
 * shows the picture itself. For shapes, a table entry is drawn on a fresh canvas, read back as
 * rows of characters and compared with the expected rows. Blending, adding, contrast lines and
 * gradients are compared as pixel values instead, which pins down their rounding. Several cases
 * use coordinates at the limits of int, where clipping must not overflow.
 */
#include "graphics/Graphics.h"

#include <climits>
#include <functional>
#include <gmock/gmock.h>

namespace {

using testing::Each;
using testing::ElementsAre;

/// Faint enough for a pixel's value to tell how often it was drawn.
constexpr Rgba Faint{0, 0, 255, 100};

/// Rows with a space after each: '.' untouched, '#' drawn once in `Faint`, '2' more often.
std::string Sketch(const Canvas& canvas) {
    // One layer of Faint on black gives blue 255 * 100 / 256 = 99, and a second gives (255 * 100 +
    // 99 * 155) / 256 = 159, so a repeated pixel falls through to '2'.
    std::string sketch;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (const Pixel pixel : canvas.Row(y))
            sketch += pixel == 0 ? '.' : pixel == Blended(0, Faint) ? '#' : '2';
        sketch += ' ';
    }
    return sketch;
}

// The four numbers mean two end points for a line, a corner with width and height for a rectangle,
// and a centre with two radii for a circle.
struct ShapeCase {
    void (Canvas::*draw)(int, int, int, int, Rgba);
    std::array<int, 4> arguments;
    const char* expected;
};

void ExpectShapes(std::initializer_list<ShapeCase> cases) {
    for (const auto& [draw, a, expected] : cases) {
        Canvas canvas(5, 5);
        std::invoke(draw, canvas, a[0], a[1], a[2], a[3], Faint);
        EXPECT_EQ(Sketch(canvas), std::string(expected) + ' ') << testing::PrintToString(a);
    }
}

// The old value is weighted with 255 - alpha, so even alpha 0 dims 0xFF to 255 * 255 / 256 = 0xFE,
// while full alpha stores the colour exactly. Adding keeps the old value at weight 255 and stops
// at 0xFF: the last blue is 255 * (100 + 100) / 256 = 0xC7.
TEST(Canvas, BlendingDividesBy256) {
    EXPECT_EQ(Blended(0x123456, {1, 2, 3}), 0x010203u);
    EXPECT_EQ(Blended(0xFFFFFF, {1, 2, 3, 0}), 0xFEFEFEu);
    EXPECT_EQ(Blended(0x0000FF, {255, 0, 0, 128}), 0x7F007Eu);
    EXPECT_EQ(Added(0xC80064, {200, 255, 100}), 0xFFFEC7u);
}

TEST(Canvas, Shapes) {
    ExpectShapes({
        {&Canvas::DrawLine, {0, 0, 4, 2}, "#.... .##.. ...## ..... ....."},
        {&Canvas::DrawLine, {0, 4, 2, 0}, "..#.. .#... .#... #.... #...."},
        {&Canvas::DrawLine, {1, 1, 1, 1}, "..... .#... ..... ..... ....."},
        {&Canvas::DrawRect, {1, 1, 3, 3}, "..... .###. .#.#. .###. ....."},
        {&Canvas::DrawRect, {1, 1, 3, 1}, "..... .222. ..... ..... ....."},
        {&Canvas::DrawRect, {1, 1, 1, 3}, "..... .#... .2... .#... ....."},
        {&Canvas::FillRect, {3, -1, 9, 3}, "...## ...## ..... ..... ....."},
        {&Canvas::FillRect, {3, 3, -2, 2}, "..... ..... ..... ..... ....."},
        {&Canvas::DrawCircle, {2, 2, 2, 2}, "..#.. .###. ##.## .###. ..#.."},
        {&Canvas::DrawCircle, {2, 2, 0, 1}, "..... ..#.. ..#.. ..#.. ....."},
        {&Canvas::DrawCircle, {5, 5, 5, 5}, "..... ..### .##.. .#... .#..."},
        {&Canvas::FillCircle, {2, 2, 2, 2}, "..#.. .###. ##### .###. ..#.."},
        {&Canvas::FillCircle, {2, 2, 2, 0}, "..... ..... ##### ..... ....."},
        {&Canvas::FillCircle, {2, 2, -1, 2}, "..... ..... ..... ..... ....."},
    });
}

TEST(Canvas, HugeShapesShowTheirVisiblePart) {
    constexpr int Low = INT_MIN;
    constexpr int High = INT_MAX;
    ExpectShapes({
        {&Canvas::DrawLine, {Low, Low, High, High}, "#.... .#... ..#.. ...#. ....#"},
        {&Canvas::DrawLine, {-2'000'000, -1'000'000, 4, 2}, "#.... .##.. ...## ..... ....."},
        {&Canvas::DrawLine, {1, High, 1, Low}, ".#... .#... .#... .#... .#..."},
        {&Canvas::DrawLine, {Low, 0, -1, 4}, "..... ..... ..... ..... ....."},
        {&Canvas::DrawRect, {2, 2, High, High}, "..... ..... ..### ..#.. ..#.."},
        {&Canvas::FillRect, {3, 3, High, High}, "..... ..... ..... ...## ...##"},
        {&Canvas::FillRect, {Low, Low, -9, -9}, "..... ..... ..... ..... ....."},
        {&Canvas::DrawCircle, {2, 2, High, High}, "..... ..... ..... ..... ....."},
        {&Canvas::DrawCircle, {High, 2, High - 2, High}, "...#. ...#. ..##. ...#. ...#."},
        {&Canvas::FillCircle, {2, 2, High, High}, "##### ##### ##### ##### #####"},
    });
}

// The small canvas shows columns and rows 150 to 249 of the large one. The line's middle, about
// (195, 200), lies inside that window for any rise, so the comparison is not between two blank
// sketches.
TEST(Canvas, ClippingMovesNoPixelOfALine) {
    constexpr int Inset = 150;
    for (int rise = -200; rise <= 200; rise += 7) {
        Canvas whole(400, 400), clipped(100, 100), expected(100, 100);
        whole.DrawLine(0, 200 - rise, 390, 200 + rise, Faint);
        clipped.DrawLine(-Inset, 200 - rise - Inset, 390 - Inset, 200 + rise - Inset, Faint);
        expected.DrawImage(whole, -Inset, -Inset);
        ASSERT_EQ(Sketch(clipped), Sketch(expected)) << rise;
    }
}

TEST(Canvas, ClearRectSparesTheTopAndTheLeft) {
    Canvas canvas(4, 4);
    canvas.FillRect(0, 0, 4, 4, Faint);
    canvas.ClearRect(0, 0, 3, 3);
    EXPECT_EQ(Sketch(canvas), "#### #..# #..# #### ");
}

// The two reds differ by one step of blue yet lie on opposite sides of the brightness limit: the
// darker turns light grey, the brighter dark grey. The third pixel is the first one right of the
// field and stays black.
TEST(Canvas, XorLineContrastsInsideTheFieldOnly) {
    Graphics screen;
    screen.At(FieldWidth - 2, 0) = 0xFF0001;
    screen.At(FieldWidth - 1, 0) = 0xFF0002;
    screen.XorLine(0, 0, WindowWidth, 0);
    EXPECT_THAT(std::vector(&screen.At(FieldWidth - 2, 0), &screen.At(FieldWidth + 1, 0)),
                ElementsAre(0xC0C0C0, 0x404040, 0));
}

TEST(Canvas, ImagesAreClippedOnEverySide) {
    Canvas image(2, 2);
    image.FillRect(0, 0, 2, 2, Faint.WithAlpha(255));
    image.At(0, 1) = 0;
    Canvas canvas(3, 3);
    for (const ui::Point at : {ui::Point{-1, -1}, {2, 1}, {3, 0}, {INT_MAX, 0}, {0, INT_MIN}})
        canvas.DrawImage(image, at.X, at.Y, Faint.A);
    EXPECT_EQ(Sketch(canvas), "#.. ..# ... ");
}

// The data holds width 1, height 3, then RGBA pixels, the last cut off after two bytes and
// therefore not drawn. The factor 0.5 turns alpha 255 into 127, giving 255 * 127 / 256 = 0x7E.
// Adding also dims the old blue from 0x40 to 0x3F.
TEST(Canvas, SmallPicturesAreAddedAsFarAsTheirBytesGo) {
    Graphics screen;
    screen.At(5, 6) = 0x000040;
    screen.DrawRGBAImage(Bytes{1, 3, 255, 0, 0, 255, 0, 255, 0, 128, 9, 9}, 5, 5, 0.5f);
    EXPECT_THAT((std::array{screen.At(5, 5), screen.At(5, 6), screen.At(5, 7)}),
                ElementsAre(0x7E0000, 0x003F3F, 0));
}

// Entry i of n is taken at position i / n, so position 1 is not reached and the first result ends
// at 0xBF. Beyond the last stop its colour continues, and of two stops at one position the later
// one counts.
TEST(Gradient, RunsThroughItsStopsInOrderOfPosition) {
    EXPECT_THAT(Graphics::GenerateGradient({{1, 0xFFFFFF}, {0, 0}}, 4),
                ElementsAre(0, 0x3F3F3F, 0x7F7F7F, 0xBFBFBF));
    EXPECT_THAT(Graphics::GenerateGradient({{0, 0}, {0.25f, 0x80}, {0.5f, 0x8000}}, 8),
                ElementsAre(0, 0x40, 0x80, 0x4040, 0x8000, 0x8000, 0x8000, 0x8000));
    EXPECT_THAT(Graphics::GenerateGradient({{0, 0}, {0, 0x80}}, 3), Each(0x80));
}

} // namespace
