// The rectangles of blocks in which scripts set air, gravity, walls and electricity.
#pragma once

#include "scripting/Binding.h"
#include "simulation/Grid.h"
#include "simulation/Walks.h"

namespace script {

inline constexpr ui::Point WholeGrid{BlocksWide, BlocksHigh};

/// Empty unless both sides are positive.
constexpr Area RectangleAt(ui::Point corner, ui::Point size) {
    return {corner.X, corner.Y, SaturateToInt(corner.X - 1LL + size.X),
            SaturateToInt(corner.Y - 1LL + size.Y)};
}

/// Two arguments, without their signs.
inline ui::Point OptAbsolutePoint(lua_State* L, int first, ui::Point fallback = {}) {
    return {OptAbsolute(L, first, fallback.X), OptAbsolute(L, first + 1, fallback.Y)};
}

/// Arguments 1 and 2, without their signs and brought into the grid.
inline ui::Point OptBlock(lua_State* L) {
    const ui::Point block = OptAbsolutePoint(L, 1);
    return {std::min(block.X, AllBlocks.right), std::min(block.Y, AllBlocks.bottom)};
}

/// Arguments 1 to 4: such a block, and a size that is the whole grid's unless given.
inline Area OptBlockRectangle(lua_State* L) {
    const ui::Point corner = OptBlock(L);
    return RectangleAt(corner, OptAbsolutePoint(L, 3, WholeGrid));
}

/// As far as the rectangle lies in the grid.
template <typename T>
void FillBlocks(BlockGrid<T>& grid, Area blocks, std::type_identity_t<T> value) {
    WalkBox(blocks, AllBlocks, [&](int x, int y) { grid[y][x] = value; });
}

} // namespace script
