/*
 * Draws lines, rectangles, ellipses and images into a canvas's pixels. Rectangles and ellipses are
 * broken into column and row ranges, which Fill clips and blends; lines go pixel by pixel through
 * the checked plotters of the class. Images clip with the same ranges but copy or blend whole runs
 * of a row. A blend starts from what is already there, so a translucent colour counts twice
 * wherever two calls overlap.
 */
#include "graphics/Canvas.h"

#include "util/Line.h"
#include "util/Numbers.h"

#include <algorithm>
#include <cstdlib>

namespace {

/// Has room for any sum or difference of coordinates and sizes.
using Wide = std::int64_t;

/// The coordinates from `begin` up to, but without, `end`.
struct Range {
    Wide begin;
    Wide end;

    static Range Sized(Wide begin, Wide size) { return {begin, begin + size}; }
    static Range Around(Wide centre, Wide radius) { return {centre - radius, centre + radius + 1}; }

    // Cuts the range to 0..side. The end is clamped against the clamped start, so a reversed
    // range, as a negative size gives, becomes empty and Size() cannot be negative afterwards.
    // With a side of 100, {-5, 8} becomes {0, 8} and {120, 130} becomes {100, 100}.
    Range Within(Wide side) const {
        const Wide first = std::clamp<Wide>(begin, 0, side);
        return {first, std::clamp(end, first, side)};
    }
    Wide Size() const { return end - begin; }
};

void Fill(Canvas& canvas, Range columns, Range rows, Rgba colour) {
    // Clipping has to come first, because Row() and subspan() do not check their arguments.
    columns = columns.Within(canvas.Width());
    rows = rows.Within(canvas.Height());
    for (Wide y = rows.begin; y < rows.end; ++y) {
        const auto run = canvas.Row(int(y)).subspan(columns.begin, columns.Size());
        if (colour.A == 255) {
            std::fill(run.begin(), run.end(), colour.ToPixel());
        } else {
            for (Pixel& pixel : run)
                pixel = Blended(pixel, colour);
        }
    }
}

void ForEachLinePixel(const Canvas& canvas, ui::Point from, ui::Point to, auto plot) {
    WalkLine(from, to, Corners::Cut, std::max(canvas.Width(), canvas.Height()), plot);
}

/// How many rows an ellipse reaches above and below its centre, `dx` columns away from it.
Wide EllipseReach(int rx, int ry, Wide dx) {
    const auto square = [](Wide value) { return static_cast<long double>(value) * value; };
    const long double room = square(Wide(rx) * ry) - square(ry * dx);
    Wide inside = 0;
    for (Wide outside = Wide(ry) + 1; outside - inside > 1;) {
        const Wide middle = (inside + outside) / 2;
        (square(rx * middle) <= room ? inside : outside) = middle;
    }
    return inside;
}

/// Calls `draw(column, dx)` for the columns of an ellipse that lie on the canvas.
template <typename Draw>
void ForEachEllipseColumn(const Canvas& canvas, int x, int rx, int ry, Draw draw) {
    if (rx < 0 || ry < 0)
        return;
    // Clipped before the loop, so even a huge radius takes no more steps than the canvas has
    // columns.
    const Range columns = Range::Around(x, rx).Within(canvas.Width());
    for (Wide column = columns.begin; column < columns.end; ++column)
        draw(Range::Sized(column, 1), std::abs(column - x));
}

} // namespace

// The sides are raised to 0 while still signed; as a std::size_t, a negative one would ask for an
// enormous buffer.
Canvas::Canvas(int columns, int rows)
    : width(std::max(columns, 0)), height(std::max(rows, 0)), pixels(width * height) {}

void Canvas::Clear() {
    std::fill(pixels.begin(), pixels.end(), 0);
}

void Canvas::ClearRect(int x, int y, int w, int h) {
    Fill(*this, {Wide(x) + 1, Wide(x) + w}, {Wide(y) + 1, Wide(y) + h}, Black);
}

void Canvas::DrawLine(int x1, int y1, int x2, int y2, Rgba colour) {
    ForEachLinePixel(*this, {x1, y1}, {x2, y2}, [&](int x, int y) { BlendPixel(x, y, colour); });
}

// The grey depends on the pixel under it, and a second pass does not restore the first: black
// turns 0xC0C0C0, then 0x404040.
void Canvas::XorLine(int x1, int y1, int x2, int y2) {
    ForEachLinePixel(*this, {x1, y1}, {x2, y2}, [&](int x, int y) { XorPixel(x, y); });
}

void Canvas::DrawRect(int x, int y, int w, int h, Rgba colour) {
    const Wide right = Wide(x) + w - 1;
    const Wide bottom = Wide(y) + h - 1;
    for (const Wide row : {Wide(y), bottom})
        Fill(*this, Range::Sized(x, w), Range::Sized(row, 1), colour);
    // The sides leave out the top and bottom rows, which already hold the corners. With y = 10 and
    // h = 5 they cover rows 11 to 13.
    for (const Wide column : {Wide(x), right})
        Fill(*this, Range::Sized(column, 1), {Wide(y) + 1, bottom}, colour);
}

void Canvas::FillRect(int x, int y, int w, int h, Rgba colour) {
    Fill(*this, Range::Sized(x, w), Range::Sized(y, h), colour);
}

void Canvas::DrawCircle(int x, int y, int rx, int ry, Rgba colour) {
    ForEachEllipseColumn(*this, x, rx, ry, [&](Range column, Wide dx) {
        // Each column runs from where its outer neighbour ended, so the outline has no gaps.
        const Wide from = dx == rx ? 0 : EllipseReach(rx, ry, dx + 1);
        const Wide to = EllipseReach(rx, ry, dx);
        Fill(*this, column, {y - to, y - from + 1}, colour);
        // When `from` is 0 the upper run already includes the centre row, so the lower run starts
        // at 1 to avoid blending it twice. For radii of 5 and dx 4, `from` is 0 and `to` is 3:
        // rows y - 3 to y, then y + 1 to y + 3.
        Fill(*this, column, {y + std::max<Wide>(from, 1), y + to + 1}, colour);
    });
}

void Canvas::FillCircle(int x, int y, int rx, int ry, Rgba colour) {
    ForEachEllipseColumn(*this, x, rx, ry, [&](Range column, Wide dx) {
        Fill(*this, column, Range::Around(y, EllipseReach(rx, ry, dx)), colour);
    });
}

void Canvas::DrawImage(const Canvas& image, int x, int y, int alpha) {
    const Range columns = Range::Sized(x, image.Width()).Within(Width());
    const Range rows = Range::Sized(y, image.Height()).Within(Height());
    // An image wholly off one side must stop here, as its offset would lie outside its own rows:
    // at x = -50 a width of 20 clips to {0, 0}, and the offset below would be 50.
    if (columns.Size() == 0)
        return;
    const auto blend = [alpha](Pixel top, Pixel under) {
        return Blended(under, Rgba::FromPixel(top, alpha));
    };
    for (Wide row = rows.begin; row < rows.end; ++row) {
        const auto from = image.Row(int(row - y)).subspan(columns.begin - x, columns.Size());
        const auto to = Row(int(row)).begin() + columns.begin;
        if (alpha >= 255)
            std::copy(from.begin(), from.end(), to);
        else
            std::transform(from.begin(), from.end(), to, to, blend);
    }
}
