// `simulation`: its constants, settings, saves and stamps.
#include "client/Client.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "scripting/Binding.h"
#include "scripting/Namespaces.h"
#include "scripting/ScriptContext.h"
#include "simulation/FieldDescriptor.h"
#include "simulation/Simulation.h"
#include "simulation/saves/ParseException.h"
#include "util/Text.h"

namespace script {
namespace {

// Takes the setting by reference, so the value handed to `Property` and the one the lambda stores
// are the same variable. The lambda reads argument 1 only when it is run.
int IntSetting(lua_State* L, int& setting) {
    return Property(L, setting, [&] { setting = OptInt(L, 1); });
}

int WaterEqualisation(lua_State* L) {
    int& on = Context().simulation.waterEqualisation;
    return Property(L, on, [&] { on = OptInt(L, 1); });
}

int AirModeSetting(lua_State* L) {
    return IntSetting(L, Context().simulation.air.airMode);
}

int GravityModeSetting(lua_State* L) {
    return IntSetting(L, Context().simulation.gravityMode);
}

// Goes through the model's getter and setter instead of binding a reference to the simulation, as
// the air and gravity modes do.
int EdgeModeSetting(lua_State* L) {
    GameModel& model = Context().model;
    return Property(L, model.GetEdgeMode(), [&] { model.SetEdgeMode(OptInt(L, 1)); });
}

int GravityGrid(lua_State* L) {
    GameModel& model = Context().model;
    // The flag is widened to an int, so scripts read a number and not a boolean. When written, any
    // value but 0 shows the grid.
    return Property(L, int{model.GravityGridShown()}, [&] {
        model.SetGravityGridShown(OptInt(L, 1) != 0);
        model.RefreshQuickOptions();
    });
}

int PrettyRiduvas(lua_State* L) {
    int& on = Context().simulation.prettyRiduvas;
    return Property(L, on, [&] {
        on = OptInt(L, 1);
        Context().model.RefreshQuickOptions();
    });
}

int AmbientAirTemp(lua_State* L) {
    float& kelvin = Context().simulation.air.ambientAirTemp;
    // A written temperature passes through `OptInt`, so it is stored as a whole number, though the
    // field is a float. Room temperature is the fallback.
    return Property(L, kelvin,
                    [&] { kelvin = static_cast<float>(OptInt(L, 1, ToInt(RoomTemperature))); });
}

int ClearSim(lua_State* /*L*/) {
    Context().simulation.ClearSim();
    return 0;
}

int SaveStamp(lua_State* L) {
    const ui::Point corner = OptPoint(L, 1);
    // The second pair is an offset from the corner, not a size. From a corner of (0, 0) the
    // fallback reaches (FieldWidth - 1, FieldHeight - 1), the last cell; hence the - 1.
    const ui::Point span = OptPoint(L, 3, {FieldWidth - 1, FieldHeight - 1});
    // Added in 64 bits, since a script may pass values whose sum does not fit an int: 2147483647 +
    // 1 would overflow before it could be saturated.
    const ui::Point opposite{SaturateToInt(std::int64_t{corner.X} + span.X),
                             SaturateToInt(std::int64_t{corner.Y} + span.Y)};
    return Push(L, Context().controller.StoreStampRegion(corner, opposite));
}

/// Argument 1 is a stamp's name, or its position in the list.
std::string StampNamed(lua_State* L) {
    // A name is hexadecimal, and so may happen to spell a number.
    const bool isName = lua_type(L, 1) == LUA_TSTRING && lua_objlen(L, 1) == StampStore::IdLength;
    // A string of exactly `IdLength` characters is a name even if it is all digits. A number, or a
    // numeric string of another length, is a position; anything else goes to `OptText`.
    if (isName || !lua_isnumber(L, 1))
        return OptText(L, 1);
    const Client& client = Client::Instance();
    const int position = ReadInt(L, 1);
    // Positions count from 0, so with 5 stamps the valid ones are 0 to 4.
    if (position < 0 || position >= client.StampCount())
        Raise(L, "Invalid stamp ID: %d", position);
    return client.StampPage(position, 1).at(0);
}

// True only when the simulation reports 0. A save that cannot be parsed becomes false here, so the
// C++ exception does not travel on through Lua.
bool Paste(const SaveFile& file, ui::Point at) {
    try {
        return Context().simulation.LoadGameSaveAt(at.X, at.Y, file.GetGameSave()) == 0;
    } catch (const ParseException&) {
        return false;
    }
}

int LoadStamp(lua_State* L) {
    const ui::Point at = OptPoint(L, 2);
    const auto file = Client::LoadStamp(StampNamed(L));
    // A stamp that was not found and one that could not be placed give the script the same result.
    return file && Paste(*file, at) ? Push(L, 1) : Push(L, nullptr);
}

int LoadSave(lua_State* L) {
    const int id = OptInt(L, 1);
    const bool instant = OptInt(L, 2) != 0;
    // The script's order is id, instant, then a third number, while the controller takes that
    // third number before the flag.
    Context().controller.ShowSavePreview(id, OptInt(L, 3), instant);
    return 0;
}

int GetSaveID(lua_State* L) {
    // Without an online save the function returns no value at all.
    const SaveInfo* save = Context().model.OnlineSave();
    return save ? Push(L, save->GetID()) : 0;
}

int AdjustCoords(lua_State* L) {
    const ui::Point cell = Context().controller.ScreenToField(OptPoint(L, 1));
    return Push(L, cell.X, cell.Y);
}

constexpr Function Functions[] = {
    {"waterEqualisation", WaterEqualisation},
    {"waterEqualization", WaterEqualisation},
    {"airMode", AirModeSetting},
    {"gravityMode", GravityModeSetting},
    {"edgeMode", EdgeModeSetting},
    {"gravityGrid", GravityGrid},
    {"prettyRiduvas", PrettyRiduvas},
    {"ambientAirTemp", AmbientAirTemp},
    {"clearSim", ClearSim},
    {"saveStamp", SaveStamp},
    {"loadStamp", LoadStamp},
    {"loadSave", LoadSave},
    {"getSaveID", GetSaveID},
    {"adjustCoords", AdjustCoords},
};

constexpr Constant Constants[] = {
    {"XRES", FieldWidth},
    {"YRES", FieldHeight},
    SCRIPT_CONSTANT(PT_NUM),
    {"NUM_PARTS", 0},
    {"R_TEMP", 22}, // Celsius
    {"MAX_TEMP", ToInt(MAX_TEMP)},
    {"MIN_TEMP", ToInt(MIN_TEMP)},
    SCRIPT_CONSTANT(TOOL_HEAT),
    SCRIPT_CONSTANT(TOOL_COOL),
    SCRIPT_CONSTANT(TOOL_AIR),
    SCRIPT_CONSTANT(TOOL_VAC),
    SCRIPT_CONSTANT(TOOL_PGRV),
    SCRIPT_CONSTANT(TOOL_NGRV),
    SCRIPT_CONSTANT(TOOL_WIND),
    SCRIPT_CONSTANT(DECO_DRAW),
    SCRIPT_CONSTANT(DECO_ADD),
    SCRIPT_CONSTANT(DECO_SUBTRACT),
    SCRIPT_CONSTANT(DECO_MULTIPLY),
    SCRIPT_CONSTANT(DECO_DIVIDE),
    SCRIPT_CONSTANT(DECO_SMUDGE),
    SCRIPT_CONSTANT(DECO_CLEAR),
};

} // namespace

void OpenSimulation(lua_State* L) {
    NewNamespace(L, "simulation", "sim");
    // Taken while `NewNamespace` has the new table on top of the stack; the calls below go on
    // filling that same table.
    Context().simulationTable = Reference(L, -1);
    SetFunctions(L, Functions);
    AddParticleFunctions(L);
    AddBlockFunctions(L);
    AddPaintingFunctions(L);

    SetConstants(L, Constants);
    // Each constant is the field's row in `DescribeFields`, counted from 0. `CheckParticleField`
    // uses the number to index the same list, so reordering the fields changes what a number
    // written out in a script refers to.
    int row = 0;
    for (const FieldDescriptor& field : Particle::DescribeFields())
        SetField(L, "FIELD_" + ToUpper(field.name), row++);
}

} // namespace script
