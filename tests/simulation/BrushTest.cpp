/*
 * Checks brush shapes and the walk along a stroke by turning them into text or lists of points.
 * Bitmaps and outlines are drawn as rows of '#' and '.', cursor marks are counted as pixels on a
 * small canvas, and strokes are compared point by point, including their order. Extreme radii and
 * coordinates check that sizes stay in range and that a huge stroke stays cheap.
 */
#include "simulation/Brush.h"

#include "graphics/Canvas.h"
#include "simulation/Walks.h"

#include <climits>
#include <gmock/gmock.h>

namespace {

using Points = std::vector<ui::Point>;

/// '#' and '.' for the cells, with a space after each row but the last.
std::string Sketch(ByteView cells, const Brush& brush) {
    std::string sketch;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0 && i % brush.GetSize().X == 0)
            sketch += ' ';
        sketch += cells[i] ? '#' : '.';
    }
    return sketch;
}

std::string Shape(const Brush& brush) {
    return Sketch(brush.GetBitmap(), brush);
}

Points Line(ui::Point from, ui::Point to, Corners corners) {
    Points points;
    WalkStroke(from, to, corners, [&](int x, int y) { points.push_back({x, y}); });
    return points;
}

TEST(Brush, Shapes) {
    EXPECT_EQ(Shape(Brush({2, 1})), "##### ##### #####");
    EXPECT_EQ(Shape(EllipseBrush({3, 2})), "...#... .#####. ####### .#####. ...#...");
    EXPECT_EQ(Shape(TriangleBrush({2, 2})), "..#.. ..#.. .###. .###. #####");
    EXPECT_EQ(Shape(EllipseBrush({0, 1})), "# # #");
    EXPECT_EQ(Shape(TriangleBrush({2, 0})), "#####");
}

// Negative radii become 0, which leaves one cell, and huge ones become `MaxRadius`. The outline
// has to be made anew with each radius.
TEST(Brush, OutlineFollowsTheRadiusWhichStaysInRange) {
    EllipseBrush brush({-5, INT_MIN});
    EXPECT_EQ(Sketch(brush.GetOutline(), brush), "#");
    brush.SetRadius({3, 2});
    EXPECT_EQ(Sketch(brush.GetOutline(), brush), "...#... .##.##. #.....# .##.##. ...#...");
    brush.SetRadius({INT_MAX, 1});
    EXPECT_EQ(brush.GetBitmap().size(), (2u * Brush::MaxRadius + 1) * 3);
}

// Bytes from 128 up are filled, so 127 is not. The side of 2 gains an empty column and row to
// become 3. Going to radius 2 and back must give the first shape again, so scaling may not lose
// the picture.
TEST(Brush, PictureIsPaddedToAnOddSideAndScaled) {
    BitmapBrush brush(Bytes{255, 127, 255, 128}, 2);
    EXPECT_EQ(Shape(brush), "#.. ##. ...");
    brush.SetRadius({2, 2});
    EXPECT_EQ(Shape(brush), "#.... ##... ##... ..... .....");
    brush.SetRadius({1, 1});
    EXPECT_EQ(Shape(brush), "#.. ##. ...");
}

TEST(Brush, CursorMarksTouchEachPixelOnce) {
    const auto marked = [](auto draw) {
        Canvas canvas(20, 20);
        draw(canvas);
        return std::ranges::count(canvas.Pixels(), Contrasting(0));
    };
    // The second corner may lie on any side of the first. From (9, 9) to (5, 6) the frame is 5 by
    // 4, which has 14 border pixels.
    const std::pair<ui::Point, int> frames[] = {
        {{9, 9}, 1}, {{5, 9}, 5}, {{9, 12}, 4}, {{11, 10}, 6}, {{5, 6}, 14}};
    for (const auto& frame : frames)
        EXPECT_EQ(marked([&](Canvas& canvas) {
                      Brush::RenderRect(canvas, {9, 9}, frame.first);
                  }),
                  frame.second);
    EXPECT_EQ(marked([](Canvas& canvas) { Brush::RenderFill(canvas, {9, 9}); }), 20);
    // Most of the outline lies off the canvas. What remains is its right and lower side within 3
    // by 3 pixels: 5 in all.
    EXPECT_EQ(marked([](Canvas& canvas) { Brush({2, 2}).RenderPoint(canvas, {0, 0}); }), 5);
}

// Filled corners join diagonal steps with an extra cell, as (10, 11) does between (10, 10) and
// (11, 11). Both directions give the same list, in the same order. `FilledPastEnd` also adds the
// corner of the step that would follow the last point, here (2, 3).
TEST(LineWalk, CornersAreFilledAsAskedFromEitherEnd) {
    const Points filled{{10, 10}, {10, 11}, {11, 11}, {12, 11}, {12, 12}, {13, 12}};
    EXPECT_EQ(Line({10, 10}, {13, 12}, Corners::Filled), filled);
    EXPECT_EQ(Line({13, 12}, {10, 10}, Corners::Filled), filled);
    EXPECT_EQ(Line({10, 10}, {13, 12}, Corners::Cut),
              (Points{{10, 10}, {11, 11}, {12, 11}, {13, 12}}));
    EXPECT_EQ(Line({5, 5}, {4, 7}, Corners::Filled), (Points{{5, 5}, {4, 5}, {4, 6}, {4, 7}}));
    EXPECT_EQ(Line({1, 1}, {2, 2}, Corners::FilledPastEnd),
              (Points{{1, 1}, {1, 2}, {2, 2}, {2, 3}}));
}

// The stroke spans over four billion columns, so the walk must skip the stretches far from the
// field without shifting the diagonal that remains.
TEST(LineWalk, FarEndsCostLittleAndKeepTheCourse) {
    const Points points = Line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, Corners::Cut);
    EXPECT_LT(points.size(), 10'000u);
    EXPECT_THAT(points, testing::IsSupersetOf(Points{{0, 0}, {383, 383}}));
}

} // namespace
