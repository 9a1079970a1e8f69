// `simulation`: the maps of air and gravity.
#include "scripting/BlockRectangle.h"
#include "scripting/Namespaces.h"
#include "scripting/ScriptContext.h"
#include "simulation/Simulation.h"

namespace script {
namespace {

// Reads arguments 1 and 2 as block coordinates, not cells, and raises a Lua error for a block
// outside the grid, so callers can index a map with the result.
ui::Point CheckBlock(lua_State* L) {
    const ui::Point block{CheckStrictInt(L, 1), CheckStrictInt(L, 2)};
    if (!InBlockGrid(block.X, block.Y))
        Raise(L, "coordinates out of range (%d,%d)", block.X, block.Y);
    return block;
}

struct BlockWrite {
    Area blocks;
    float value;
};

/// (x, y, value) or (x, y, width, height, value).
BlockWrite CheckBlockWrite(lua_State* L) {
    const ui::Point corner = CheckBlock(L);
    // The argument count alone picks the form. Three means one block with the value at 3; any
    // other count is read as the long form with the value at 5, so a call with four arguments
    // fails the type check below.
    const bool single = lua_gettop(L) == 3;
    const ui::Point size =
        single ? ui::Point{1, 1} : ui::Point{CheckStrictInt(L, 3), CheckStrictInt(L, 4)};
    const int last = single ? 3 : 5;
    // Refuses a numeric string, which `lua_tonumber` alone would convert.
    luaL_checktype(L, last, LUA_TNUMBER);
    return {RectangleAt(corner, size), static_cast<float>(lua_tonumber(L, last))};
}

// Exactly two arguments read one block; any other count is a write, clamped to the given limits
// before it fills the rectangle.
int AirMap(lua_State* L, BlockGrid<float>& grid, float min, float max) {
    if (lua_gettop(L) == 2) {
        const ui::Point block = CheckBlock(L);
        return Push(L, grid[block.Y][block.X]);
    }
    const BlockWrite write = CheckBlockWrite(L);
    FillBlocks(grid, write.blocks, ClampFloat(write.value, min, max));
    return 0;
}

int Pressure(lua_State* L) {
    return AirMap(L, Context().simulation.air.pressure, -MaxPressure, MaxPressure);
}

int VelocityX(lua_State* L) {
    return AirMap(L, Context().simulation.air.velocityX, -MaxPressure, MaxPressure);
}

int VelocityY(lua_State* L) {
    return AirMap(L, Context().simulation.air.velocityY, -MaxPressure, MaxPressure);
}

int AmbientHeat(lua_State* L) {
    return AirMap(L, Context().simulation.air.airHeat, MIN_TEMP, MAX_TEMP);
}

// Has no reading form, and unlike `AirMap` it stores the value without clamping it.
int GravMap(lua_State* L) {
    const BlockWrite write = CheckBlockWrite(L);
    FillBlocks(Context().simulation.gravity.massMap, write.blocks, write.value);
    return 0;
}

int ResetPressure(lua_State* L) {
    // One or two arguments name a single block; none, or three and more, are left to
    // `OptBlockRectangle`.
    const bool single = lua_gettop(L) == 1 || lua_gettop(L) == 2;
    const Area blocks = single ? RectangleAt(OptBlock(L), {1, 1}) : OptBlockRectangle(L);
    FillBlocks(Context().simulation.air.pressure, blocks, 0);
    return 0;
}

constexpr Function Functions[] = {
    {"pressure", Pressure},       {"velocityX", VelocityX}, {"velocityY", VelocityY},
    {"ambientHeat", AmbientHeat}, {"gravMap", GravMap},     {"resetPressure", ResetPressure},
};

} // namespace

void AddBlockFunctions(lua_State* L) {
    SetFunctions(L, Functions);
}

} // namespace script
