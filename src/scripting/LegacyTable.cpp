// `tml`, the flat table that older scripts use: its data, the block maps and the switches.
#include "game/GameModel.h"
#include "scripting/BlockRectangle.h"
#include "scripting/Fields.h"
#include "scripting/Namespaces.h"
#include "scripting/ScriptContext.h"
#include "simulation/Simulation.h"
#include "util/Product.h"

namespace script {
namespace {

/// (x, y, width, height, value), of which the value is whole and as limited as a pressure.
int FillWithPressure(lua_State* L, BlockGrid<float>& grid) {
    const Area blocks = OptBlockRectangle(L);
    const auto value = static_cast<float>(OptInt(L, 5));
    // The limits hold for both callers, so a mass set through SetGravity is kept between
    // -MaxPressure and MaxPressure as well.
    FillBlocks(grid, blocks, ClampFloat(value, -MaxPressure, MaxPressure));
    return 0;
}

int SetPressure(lua_State* L) {
    return FillWithPressure(L, Context().simulation.air.pressure);
}

int SetGravity(lua_State* L) {
    return FillWithPressure(L, Context().simulation.gravity.massMap);
}

int ResetBlocks(lua_State* L, std::initializer_list<BlockGrid<float>*> grids) {
    const Area blocks = OptBlockRectangle(L);
    for (BlockGrid<float>* grid : grids)
        FillBlocks(*grid, blocks, 0);
    return 0;
}

int ResetGravityField(lua_State* L) {
    // Clears the three grids of the field itself and leaves massMap, which SetGravity fills, as it
    // is.
    NewtonianGravity& gravity = Context().simulation.gravity;
    return ResetBlocks(L, {&gravity.gravityX, &gravity.gravityY, &gravity.gravityMagnitude});
}

int ResetVelocity(lua_State* L) {
    Air& air = Context().simulation.air;
    return ResetBlocks(L, {&air.velocityX, &air.velocityY});
}

/// Five arguments give a rectangle, any other number one block. The last is always the value.
Area OptMapBlocks(lua_State* L) {
    // The count decides, not the values: (3, 4, 8) puts 8 in the one block that 3 and 4 name,
    // while (3, 4, 2, 2, 8) puts it in two by two blocks from that corner. With four arguments the
    // third is ignored.
    if (lua_gettop(L) != 5)
        return RectangleAt(OptBlock(L), {1, 1});
    const ui::Point corner = OptAbsolutePoint(L, 1);
    return RectangleAt(corner, OptAbsolutePoint(L, 3, WholeGrid));
}

int LastArgument(lua_State* L) {
    // With no arguments this gives 1 rather than 0, which Lua does not accept as a stack index;
    // slot 1 then reads as absent.
    return std::max(lua_gettop(L), 1);
}

int SetWallMap(lua_State* L) {
    const Area blocks = OptMapBlocks(L);
    FillBlocks(Context().simulation.wallMap, blocks, OptWall(L, LastArgument(L), WL_NONE));
    return 0;
}

int SetElecMap(lua_State* L) {
    const Area blocks = OptMapBlocks(L);
    // Keeps the lowest byte, as a cell of the map holds no more: 300 is stored as 44.
    FillBlocks(Context().simulation.elecMap, blocks, OptWord(L, LastArgument(L)) & 0xFF);
    return 0;
}

int PushBlock(lua_State* L, const BlockGrid<std::uint8_t>& grid) {
    const ui::Point block = OptAbsolutePoint(L, 1);
    // The check must come before the indexing, which takes the row first: x 3 and y 5 read
    // grid[5][3].
    if (!InBlockGrid(block.X, block.Y))
        Raise(L, "Out of range");
    return Push(L, int{grid[block.Y][block.X]});
}

int GetWallMap(lua_State* L) {
    return PushBlock(L, Context().simulation.wallMap);
}

int GetElecMap(lua_State* L) {
    return PushBlock(L, Context().simulation.elecMap);
}

int SetPause(lua_State* L) {
    GameModel& model = Context().model;
    return GetOrSet(L, model.IsPaused(), [&](int flag) { model.SetPausedState(flag != 0); });
}

int TogglePause(lua_State* L) {
    GameModel& model = Context().model;
    model.SetPausedState(!model.IsPaused());
    // Read back after the change, so the script is given the new state, as 1 or 0.
    return Push(L, int{model.IsPaused()});
}

int WaterTest(lua_State* L) {
    Simulation& sim = Context().simulation;
    sim.waterEqualisation = !sim.waterEqualisation;
    return Push(L, int{sim.waterEqualisation});
}

int Heat(lua_State* L) {
    Simulation& sim = Context().simulation;
    // The field holds the opposite of the switch, hence the negation on reading. Only 1 turns heat
    // on: 2 sets legacyHeat just as 0 does, whereas AmbientHeat takes any number but 0 as on.
    return GetOrSet(L, !sim.legacyHeat, [&](int flag) { sim.legacyHeat = flag != 1; });
}

int AmbientHeat(lua_State* L) {
    return GetOrSet(L, Context().simulation.ambientHeat, [](int flag) {
        // The flag is stored first, so that the refresh runs with the new state in place.
        Context().simulation.ambientHeat = flag != 0;
        Context().model.RefreshQuickOptions();
    });
}

int NewtonianGravitySwitch(lua_State* L) {
    GameModel& model = Context().model;
    return GetOrSet(L, model.NewtonianGravityEnabled(), [&](int flag) {
        model.SetNewtonianGravity(flag != 0);
        model.RefreshQuickOptions();
    });
}

constexpr Function Functions[] = {
    {"set_pressure", SetPressure},
    {"set_gravity", SetGravity},
    {"reset_gravity_field", ResetGravityField},
    {"reset_velocity", ResetVelocity},
    {"set_wallmap", SetWallMap},
    {"get_wallmap", GetWallMap},
    {"set_elecmap", SetElecMap},
    {"get_elecmap", GetElecMap},
    {"set_pause", SetPause},
    {"toggle_pause", TogglePause},
    {"watertest", WaterTest},
    {"heat", Heat},
    {"ambient_heat", AmbientHeat},
    {"newtonian_gravity", NewtonianGravitySwitch},
};

constexpr Constant Version[] = {{"major", product::MajorVersion},
                                {"minor", product::MinorVersion},
                                {"build", product::BuildNumber}};

} // namespace

void OpenLegacyTable(lua_State* L) {
    NewNamespace(L, "tml");
    // The reference keeps the table reachable even if a script assigns something else to the
    // global. PublishInput writes through it on each frame.
    Context().legacyTable = Reference(L, -1);
    SetFunctions(L, Functions);
    AddLegacyParticleAccess(L);
    AddLegacyElementAccess(L);
    AddLegacyDrawingFunctions(L);
    AddLegacyScreenFunctions(L);
    AddLegacyFileFunctions(L);

    // A script that reads these before the first frame finds numbers and strings rather than nil;
    // PublishInput overwrites them later.
    for (const char* coordinate : {"mousex", "mousey"})
        SetField(L, coordinate, 0);
    for (const char* selection : SelectionFields)
        SetField(L, selection, "");
    lua_newtable(L);
    SetConstants(L, Version);
    // The version table is on top here, so `tml` lies below it at -2. The call pops the version
    // table and leaves `tml` on top again.
    lua_setfield(L, -2, "version");
}

} // namespace script
