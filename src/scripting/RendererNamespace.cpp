// `renderer`: how the field is drawn.
#include "game/GameController.h"
#include "renderer/Renderer.h"
#include "scripting/Binding.h"
#include "scripting/Namespaces.h"
#include "scripting/ScriptContext.h"

namespace script {
namespace {

using ModeList = std::vector<unsigned>;

ModeList CheckModes(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    // The list is given its full length at the start, so an empty table yields an empty list.
    ModeList modes(lua_objlen(L, 1));
    int index = 0;
    for (unsigned& mode : modes) {
        // Lua's arrays start at 1, hence the increment before the read. Each value is popped
        // again, since a long list would otherwise overflow the stack.
        lua_rawgeti(L, 1, ++index);
        mode = ReadWord(L, -1);
        lua_pop(L, 1);
    }
    return modes;
}

/// A list of modes, which a script replaces whole.
template <const ModeList& (Renderer::*Get)() const, void (Renderer::*Set)(ModeList)>
int ModeListProperty(lua_State* L) {
    // The getter and setter are template arguments, so each pair yields a plain function that fits
    // the table below. CheckModes finishes before the setter is called, so an argument that is not
    // a table raises an error and leaves the old modes in place.
    Renderer& renderer = Context().renderer;
    if (lua_gettop(L) == 0)
        return PushArray(L, (renderer.*Get)());
    (renderer.*Set)(CheckModes(L));
    return 0;
}

int ColourMode(lua_State* L) {
    Renderer& renderer = Context().renderer;
    return Property(L, renderer.GetColourMode(), [&] {
        // Stricter than Lua's usual conversions: the string "3" is refused, although Lua would
        // accept it as a number elsewhere.
        luaL_checktype(L, 1, LUA_TNUMBER);
        renderer.SetColourMode(ReadWord(L, 1));
    });
}

int Decorations(lua_State* L) {
    bool& enabled = Context().renderer.decorationsEnabled;
    // Lua counts everything but nil and false as true, so passing 0 turns decorations on.
    return Property(L, enabled, [&] { enabled = lua_toboolean(L, 1); });
}

int Grid(lua_State* L) {
    int& size = Context().renderer.gridSize;
    // `size` is a reference to the renderer's own field, so the assignment takes effect directly.
    // The fallback of OptInt is -1.
    return Property(L, size, [&] { size = OptInt(L, 1, -1); });
}

int DebugHud(lua_State* L) {
    GameController& controller = Context().controller;
    // Scripts read the state as 1 or 0. When setting, 0 hides the overlay and any other number
    // shows it, including the fallback of -1.
    return Property(L, int{controller.IsDebugOverlayShown()},
                    [&] { controller.ShowDebugOverlay(OptInt(L, 1, -1) != 0); });
}

// Both spellings of the colour mode lead to the same function, so they cannot drift apart.
constexpr Function Functions[] = {
    {"renderModes", ModeListProperty<&Renderer::GetRenderModes, &Renderer::SetRenderModes>},
    {"displayModes", ModeListProperty<&Renderer::GetDisplayModes, &Renderer::SetDisplayModes>},
    {"colourMode", ColourMode},
    {"colorMode", ColourMode},
    {"decorations", Decorations},
    {"grid", Grid},
    {"debugHUD", DebugHud},
};

constexpr Constant Constants[] = {
    SCRIPT_CONSTANT(PMODE),           SCRIPT_CONSTANT(PMODE_NONE),
    SCRIPT_CONSTANT(PMODE_FLAT),      SCRIPT_CONSTANT(PMODE_BLOB),
    SCRIPT_CONSTANT(PMODE_BLUR),      SCRIPT_CONSTANT(PMODE_GLOW),
    SCRIPT_CONSTANT(PMODE_SPARK),     SCRIPT_CONSTANT(PMODE_FLARE),
    SCRIPT_CONSTANT(PMODE_LFLARE),    SCRIPT_CONSTANT(PMODE_ADD),
    SCRIPT_CONSTANT(PMODE_BLEND),     SCRIPT_CONSTANT(PSPEC_STICKMAN),
    SCRIPT_CONSTANT(OPTIONS),         SCRIPT_CONSTANT(NO_DECO),
    SCRIPT_CONSTANT(DECO_FIRE),       SCRIPT_CONSTANT(FIREMODE),
    SCRIPT_CONSTANT(FIRE_ADD),        SCRIPT_CONSTANT(FIRE_BLEND),
    SCRIPT_CONSTANT(EFFECT),          SCRIPT_CONSTANT(EFFECT_GRAVIN),
    SCRIPT_CONSTANT(EFFECT_GRAVOUT),  SCRIPT_CONSTANT(EFFECT_LINES),
    SCRIPT_CONSTANT(EFFECT_DBGLINES), SCRIPT_CONSTANT(RENDER_EFFE),
    SCRIPT_CONSTANT(RENDER_FIRE),     SCRIPT_CONSTANT(RENDER_GLOW),
    SCRIPT_CONSTANT(RENDER_BLUR),     SCRIPT_CONSTANT(RENDER_BLOB),
    SCRIPT_CONSTANT(RENDER_BASC),     SCRIPT_CONSTANT(RENDER_NONE),
    SCRIPT_CONSTANT(COLOUR_HEAT),     SCRIPT_CONSTANT(COLOUR_LIFE),
    SCRIPT_CONSTANT(COLOUR_GRAD),     SCRIPT_CONSTANT(COLOUR_BASC),
    SCRIPT_CONSTANT(COLOUR_DEFAULT),  SCRIPT_CONSTANT(DISPLAY_AIRC),
    SCRIPT_CONSTANT(DISPLAY_AIRP),    SCRIPT_CONSTANT(DISPLAY_AIRV),
    SCRIPT_CONSTANT(DISPLAY_AIRH),    SCRIPT_CONSTANT(DISPLAY_AIR),
    SCRIPT_CONSTANT(DISPLAY_WARP),    SCRIPT_CONSTANT(DISPLAY_PERS),
    SCRIPT_CONSTANT(DISPLAY_EFFE),
};

} // namespace

void OpenRenderer(lua_State* L) {
    // The new table stays on top of the stack for the two calls that fill it, and is still there
    // on return; the guard in OpenNamespaces removes it.
    NewNamespace(L, "renderer", "ren");
    SetFunctions(L, Functions);
    SetConstants(L, Constants);
}

} // namespace script
