// The ways in which editing visits cells or blocks: boxes, brush stamps, lines and floods. Each
// takes any coordinates at a cost that the field bounds, and calls `visit(x, y)`.
#pragma once

#include "simulation/Brush.h"
#include "util/Dimensions.h"
#include "util/Line.h"
#include "util/Numbers.h"
#include "util/Point.h"

#include <algorithm>
#include <vector>

/// A rectangle with its edges included. It is empty when they are the wrong way round.
struct Area {
    int left;
    int top;
    int right;
    int bottom;

    static constexpr Area Between(int x1, int y1, int x2, int y2) {
        return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    }
    static constexpr Area Around(ui::Point centre, ui::Point radius) {
        const long long x = centre.X;
        const long long y = centre.Y;
        return {SaturateToInt(x - radius.X), SaturateToInt(y - radius.Y),
                SaturateToInt(x + radius.X), SaturateToInt(y + radius.Y)};
    }

    constexpr bool Contains(int x, int y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};

inline constexpr Area AllCells{0, 0, FieldWidth - 1, FieldHeight - 1};
inline constexpr Area AllBlocks{0, 0, BlocksWide - 1, BlocksHigh - 1};

/// The part of `box` within `limits`, in reading order.
void WalkBox(Area box, Area limits, auto visit) {
    const int left = std::max(box.left, limits.left);
    const int right = std::min(box.right, limits.right);
    const int bottom = std::min(box.bottom, limits.bottom);
    for (int y = std::max(box.top, limits.top); y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            visit(x, y);
}

/// The outermost ring of blocks.
void WalkBorderBlocks(auto visit) {
    for (int x = 0; x < BlocksWide; ++x) {
        visit(x, 0);
        visit(x, BlocksHigh - 1);
    }
    for (int y = 1; y < BlocksHigh - 1; ++y) {
        visit(0, y);
        visit(BlocksWide - 1, y);
    }
}

/// The cells of the field under the non-zero bytes of a centred bitmap, in reading order.
void WalkBitmap(ByteView bitmap, ui::Point centre, ui::Point radius, auto visit) {
    const Area stamp = Area::Around(centre, radius);
    const int width = 2 * radius.X + 1;
    WalkBox(stamp, AllCells, [&](int x, int y) {
        if (bitmap[(y - stamp.top) * width + (x - stamp.left)])
            visit(x, y);
    });
}

/// A null brush covers nothing.
void WalkBrush(const Brush* brush, ui::Point centre, auto visit) {
    if (brush)
        WalkBitmap(brush->GetBitmap(), centre, brush->GetRadius(), visit);
}

/// A line needs its corners filled only when it is drawn with single cells.
inline Corners CornersFor(const Brush* brush, Corners whenThin = Corners::Filled) {
    return brush && brush->GetRadius() == ui::Point{} ? whenThin : Corners::Cut;
}

/// The points of a line from which a brush could touch the field. They need not lie in it.
void WalkStroke(ui::Point from, ui::Point to, Corners corners, auto visit) {
    WalkLine(from, to, corners, Brush::MaxRadius + FieldWidth, visit);
}

/// What a flood has to remember. It is kept from one to the next, because TNT floods within a
/// frame.
class FloodScratch {
public:
    /// The calling thread's, with nothing visited and nothing pending.
    static FloodScratch& Fresh();

    bool WasVisited(int x, int y) const { return visitedBy[y * FieldWidth + x] == flood; }
    void MarkVisited(int x, int y) { visitedBy[y * FieldWidth + x] = flood; }

    std::vector<ui::Point> pending;

private:
    /// Cells bear the number of the last flood to reach them, and so seldom need wiping.
    std::vector<std::uint8_t> visitedBy = std::vector<std::uint8_t>(FieldWidth * FieldHeight);
    std::uint8_t flood = 0;
};

/// A scan-line flood from `start` through the edge neighbours for which `admits(x, y)` holds. It
/// takes no step outwards from an edge of `limits`, and visits nothing twice, whether or not the
/// visit changes what `admits` says. The start is not tested, and must lie in the field. A visit
/// must not start another flood.
void Flood(ui::Point start, Area limits, auto admits, auto visit) {
    FloodScratch& scratch = FloodScratch::Fresh();
    const auto isOpen = [&](int x, int y) { return !scratch.WasVisited(x, y) && admits(x, y); };

    std::vector<ui::Point>& pending = scratch.pending;
    pending.push_back(start);
    while (!pending.empty()) {
        const ui::Point seed = pending.back();
        pending.pop_back();
        const int y = seed.Y;
        if (scratch.WasVisited(seed.X, y))
            continue;

        int left = seed.X;
        int right = seed.X;
        while (left > limits.left && isOpen(left - 1, y))
            --left;
        while (right < limits.right && isOpen(right + 1, y))
            ++right;
        for (int x = left; x <= right; ++x) {
            scratch.MarkVisited(x, y);
            visit(x, y);
        }

        const auto seedRow = [&](int row) {
            for (int x = left; x <= right; ++x)
                if (isOpen(x, row))
                    pending.push_back({x, row});
        };
        if (y > limits.top)
            seedRow(y - 1);
        if (y < limits.bottom)
            seedRow(y + 1);
    }
}
