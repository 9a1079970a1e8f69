/*
 * Builds the shapes of brushes as byte bitmaps, one byte per cell and row by row, and draws the
 * marks that show a brush on the canvas. Each shape supplies `GenerateBitmap`; the base calls it
 * at the first request, keeps the result and derives the outline from it. A change of radius
 * empties both, which is the sign to build them again. All marks are drawn by XOR, so a pixel
 * drawn twice is back as it was.
 */
#include "simulation/Brush.h"

#include "graphics/Canvas.h"
#include "simulation/Walks.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::uint8_t Covered = 255;
constexpr int HalfCovered = 128;

/// A bitmap of the cells for which `covers(column, row)` holds.
Bytes Trace(ui::Point size, auto covers) {
    Bytes cells(size.X * size.Y);
    for (int row = 0; row < size.Y; ++row)
        for (int column = 0; column < size.X; ++column)
            cells[row * size.X + column] = covers(column, row) ? Covered : 0;
    return cells;
}

} // namespace

Brush::Brush(ui::Point initialRadius) {
    SetRadius(initialRadius);
}

void Brush::SetRadius(ui::Point newRadius) {
    newRadius = {std::clamp(newRadius.X, 0, MaxRadius), std::clamp(newRadius.Y, 0, MaxRadius)};
    if (newRadius == radius)
        return;
    radius = newRadius;
    // Both must go together, as the outline is made from the bitmap. Spans handed out earlier are
    // no longer valid after this.
    bitmap.clear();
    outline.clear();
}

std::span<const std::uint8_t> Brush::GetBitmap() const {
    if (bitmap.empty())
        bitmap = GenerateBitmap();
    return bitmap;
}

std::span<const std::uint8_t> Brush::GetOutline() const {
    if (outline.empty())
        UpdateOutline();
    return outline;
}

void Brush::UpdateOutline() const {
    const auto cells = GetBitmap();
    const ui::Point size = GetSize();
    // Cells beyond the bitmap count as uncovered, so a shape that touches the edge gets its
    // outline there. The bounds test must come first, since it guards the index.
    const auto inside = [&](int x, int y) {
        return ui::Point{x, y}.IsInside({}, size) && cells[y * size.X + x];
    };
    outline = Trace(size, [&](int x, int y) {
        return inside(x, y) &&
               !(inside(x - 1, y) && inside(x + 1, y) && inside(x, y - 1) && inside(x, y + 1));
    });
}

Brush::Bitmap Brush::GenerateBitmap() const {
    return Trace(GetSize(), [](int, int) { return true; });
}

Brush::Bitmap EllipseBrush::GenerateBitmap() const {
    const long long rx = GetRadius().X;
    const long long ry = GetRadius().Y;
    return Trace(GetSize(), [&](int column, int row) {
        const long long x = column - rx;
        const long long y = row - ry;
        // The ellipse's equation multiplied out, so that a radius of 0 needs no division and gives
        // a straight line. With both radii 2, the cell at (1, 1) from the centre gives 8 <= 16 and
        // is covered; (2, 1) gives 20 and is not.
        return x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry;
    });
}

Brush::Bitmap TriangleBrush::GenerateBitmap() const {
    const int rx = GetRadius().X;
    const int ry = GetRadius().Y;
    // The tip is at the top. With both radii 2, row 0 covers the middle column alone, row 2
    // reaches one cell to each side and row 4 two.
    return Trace(GetSize(),
                 [&](int column, int row) { return 2 * ry * std::abs(column - rx) <= rx * row; });
}

BitmapBrush::BitmapBrush(ByteView picture, int side)
    : Brush({side / 2, side / 2}), sourceSide(side | 1), source(sourceSide * sourceSide) {
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (const std::uint8_t cover = picture[y * side + x]; cover >= HalfCovered)
                source[y * sourceSide + x] = cover;
}

Brush::Bitmap BitmapBrush::GenerateBitmap() const {
    const ui::Point size = GetSize();
    if (size == ui::Point{sourceSide, sourceSide})
        return source;

    // Blending also reads the next column and row, which at the far edge would lie outside the
    // source; the last ones are repeated instead.
    const auto sourceAt = [this](int x, int y) {
        return source[std::min(y, sourceSide - 1) * sourceSide + std::min(x, sourceSide - 1)];
    };
    const double scaleX = Rounded(static_cast<double>(sourceSide) / size.X);
    const float scaleY = Rounded(static_cast<float>(sourceSide) / size.Y);
    return Trace(size, [&](int column, int row) {
        const double x = Rounded(scaleX * column);
        const float y = Rounded(scaleY * row);
        const int left = static_cast<int>(x);
        const int top = static_cast<int>(y);
        const auto alongRow = [&](int j) {
            return sourceAt(left, j) + (x - left) * (sourceAt(left + 1, j) - sourceAt(left, j));
        };
        const double upper = alongRow(top);
        // Blends between the two rows as `alongRow` does between two columns, then cuts at half: a
        // quarter of the way from 0 to 255 is about 64, which leaves the cell uncovered.
        return Rounded(upper + (y - top) * (alongRow(top + 1) - upper)) > HalfCovered;
    });
}

void Brush::RenderPoint(Canvas& canvas, ui::Point position) const {
    WalkBitmap(GetOutline(), position, radius, [&](int x, int y) { canvas.XorPixel(x, y); });
}

void Brush::RenderLine(Canvas& canvas, ui::Point from, ui::Point to) {
    canvas.XorLine(from.X, from.Y, to.X, to.Y);
}

void Brush::RenderRect(Canvas& canvas, ui::Point corner, ui::Point opposite) {
    // No pixel may be marked twice, which would undo its contrast.
    const auto [left, top, right, bottom] =
        Area::Between(corner.X, corner.Y, opposite.X, opposite.Y);
    canvas.XorLine(left, top, right, top);
    if (bottom == top)
        return;
    canvas.XorLine(left, bottom, right, bottom);
    if (bottom == top + 1)
        return;
    // The sides leave out the corners, which the top and bottom lines have already marked.
    canvas.XorLine(right, top + 1, right, bottom - 1);
    if (left != right)
        canvas.XorLine(left, top + 1, left, bottom - 1);
}

void Brush::RenderFill(Canvas& canvas, ui::Point position) {
    constexpr int ArmLength = 5;
    // Each arm covers the pixels 1 to 5 away, so the arms never meet and the centre stays
    // unmarked.
    for (const ui::Point arm : {ui::Point{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        RenderLine(canvas, position + arm * ArmLength, position + arm);
}
