// Water equalisation: connected bodies of liquid find a common level.
#include "simulation/Simulation.h"

// Fills the body of liquid span by span from the given cell, and moves the particle to the first
// free cell it finds on a lower surface. True means that it has moved.
bool Simulation::FloodLiquid(int x, int y, int index) {
    Particle& mover = parts[index];
    // Each search flips the mark of all it visits, so no marks have to be cleared afterwards.
    const unsigned unvisited = mover.flags & FLAG_LEVELLED;
    const int startRow = y;

    const auto isLiquid = [&](int column, int row) {
        const MapEntry entry = pmap[row][column];
        // Any liquid carries the search on, not only the mover's own kind.
        return entry && elements[entry.Type()].Falldown == FALL_LIQUID;
    };
    const auto flagsAt = [&](int column, int row) -> unsigned& {
        return parts[pmap[row][column].Index()].flags;
    };
    const auto surfacesAbove = [&](int column, int row) {
        // Rows grow downwards, so the free cell must lie below the start. From row 100, liquid in
        // row 101 offers only row 100 and is refused, while row 102 offers row 101.
        if (row - 1 <= startRow || pmap[row - 1][column] ||
            ClassifyMove(mover.type, column, row - 1) == Move::Blocked)
            return false;
        // Unmap gets only the index, so it is called while the particle still has its old
        // position.
        Unmap(index);
        mover.x = float(column);
        mover.y = float(row - 1);
        pmap[row - 1][column] = {index, mover.type};
        return true;
    };
    const auto surfacesFromSpanAt = [&](int seed, int row) {
        int left = seed;
        int right = seed;
        while (left >= BlockSize && isLiquid(left - 1, row))
            --left;
        while (right < FieldWidth - BlockSize && isLiquid(right + 1, row))
            ++right;
        for (int column = left; column <= right; ++column) {
            unsigned& flags = flagsAt(column, row);
            flags = (flags & ~FLAG_LEVELLED) | (unvisited ^ FLAG_LEVELLED);
            if (surfacesAbove(column, row))
                return true;
        }
        pendingSpans.push_back({left, right, row, -1, left});
        return false;
    };

    // A search that succeeds returns with spans still on the stack, so each search begins by
    // emptying it.
    pendingSpans.clear();
    if (!InField(x, y) || !pmap[y][x])
        return false;
    if (surfacesFromSpanAt(x, y))
        return true;

    // Depth first: all that hangs on the row above a span, then all on the row below.
    while (!pendingSpans.empty()) {
        // A push may move the stack's storage and leave this reference dangling. So `nextX` is
        // advanced, and column and row are copied, before a new span can be pushed.
        LiquidSpan& span = pendingSpans.back();
        const int row = span.y + span.dy;
        const bool isRowLive = span.dy < 0 ? row >= BlockSize : row < FieldHeight - BlockSize;
        if (isRowLive && span.nextX <= span.right) {
            const int column = span.nextX++;
            if (isLiquid(column, row) && (flagsAt(column, row) & FLAG_LEVELLED) == unvisited &&
                surfacesFromSpanAt(column, row))
                return true;
        } else if (span.dy < 0) {
            span.dy = 1;
            span.nextX = span.left;
        } else {
            pendingSpans.pop_back();
        }
    }
    return false;
}
