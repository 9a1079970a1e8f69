// `tml`: its functions on elements, `tml.el` and `tml.eltransition`.
#include "game/GameModel.h"
#include "renderer/Renderer.h"
#include "scripting/Binding.h"
#include "scripting/ElementBridges.h"
#include "scripting/Fields.h"
#include "scripting/LuaScriptInterface.h"
#include "scripting/Namespaces.h"
#include "scripting/ScriptContext.h"
#include "util/Text.h"

#include <algorithm>

namespace script {
namespace {

// Translates both ways: a number gives the element's name, anything else is taken as a name and
// gives the number. Lua counts a string such as "12" as a number too.
int NameOrId(lua_State* L) {
    if (!lua_isnumber(L, 1))
        return Push(L, OptElementName(L, 1));
    const int id = ReadInt(L, 1);
    if (!IsElementSlot(id))
        RaiseUnknownElement(L, id);
    return Push(L, Context().simulation.elements[id].Name);
}

/// Argument 1 is a function or nil, and argument 2 the element that it is for.
int CheckScriptedElement(lua_State* L) {
    // An absent argument is not nil to lua_isnil, so a script that wants to take its function away
    // has to write the nil.
    if (!lua_isfunction(L, 1) && !lua_isnil(L, 1))
        Raise(L, "Not a function");
    const int id = OptInt(L, 2);
    if (!IsElementId(id))
        Raise(L, "Invalid element");
    return id;
}

int ElementFunc(lua_State* L) {
    const int id = CheckScriptedElement(L);
    // Any third argument but 0 lets the function run instead of the built-in update.
    const auto mode = OptInt(L, 3) != 0 ? ScriptUpdateMode::Instead : ScriptUpdateMode::After;
    SetScriptUpdate(id, Reference(L, 1), mode);
    return 0;
}

int GraphicsFunc(lua_State* L) {
    const int id = CheckScriptedElement(L);
    SetScriptGraphics(id, Reference(L, 1));
    return 0;
}

constexpr Function Functions[] = {
    {"element", NameOrId}, {"element_func", ElementFunc}, {"graphics_func", GraphicsFunc}};

/// What a write puts out of date, besides the simulation's own tables.
enum class Stale { Nothing, Menus, Looks };

// Ties a name that scripts use to a field of Element. Several names may share one field, as
// `colour` and `color` do.
struct LegacyKey {
    std::string_view name;
    std::string_view field; ///< among `Element::DescribeFields`; empty for `Enabled`, which is not
    Stale stale = Stale::Nothing;
};

constexpr LegacyKey PropertyKeys[] = {
    {"name", "Name", Stale::Menus},
    {"colour", "Colour", Stale::Looks},
    {"color", "Colour", Stale::Looks},
    {"advection", "Advection"},
    {"airdrag", "AirDrag"},
    {"airloss", "AirLoss"},
    {"loss", "Loss"},
    {"collision", "Collision"},
    {"gravity", "Gravity"},
    {"diffusion", "Diffusion"},
    {"hotair", "HotAir"},
    {"falldown", "Falldown"},
    {"flammable", "Flammable"},
    {"explosive", "Explosive"},
    {"meltable", "Meltable"},
    {"hardness", "Hardness"},
    {"menu", "MenuVisible", Stale::Menus},
    {"enabled", ""},
    {"weight", "Weight"},
    {"menusection", "MenuSection", Stale::Menus},
    {"heat", "Temperature"},
    {"hconduct", "HeatConduct"},
    {"state", "State"},
    {"properties", "Properties", Stale::Looks},
    {"description", "Description", Stale::Menus},
};

// None of these makes menus or looks stale, so writing one rebuilds just the move table.
constexpr LegacyKey TransitionKeys[] = {
    {"presHighValue", "HighPressure"},    {"presHighType", "HighPressureTransition"},
    {"presLowValue", "LowPressure"},      {"presLowType", "LowPressureTransition"},
    {"tempHighValue", "HighTemperature"}, {"tempHighType", "HighTemperatureTransition"},
    {"tempLowValue", "LowTemperature"},   {"tempLowType", "LowTemperatureTransition"},
};

/// A table of `tml` that holds a small table for each element, under its name in lower case.
struct Catalogue {
    const char* name;
    const char* idField; ///< by which a small table knows its element
    std::span<const LegacyKey> keys;
};

// These two are template arguments of ReadKey and WriteKey, because a plain function given to Lua
// has no other way to know its catalogue. They therefore have to be constants at namespace scope.
constexpr Catalogue Properties{"el", "id", PropertyKeys};
constexpr Catalogue Transitions{"eltransition", "value", TransitionKeys};

struct Access {
    Element& element;
    const LegacyKey& key;

    /// Bytes are unsigned here.
    FieldDescriptor Field() const {
        // The result is not tested for null: each field name in the key tables must exist in
        // Element::DescribeFields, and callers must deal with the empty one of `enabled` first.
        // The change of kind below is made to a copy.
        FieldDescriptor field = *FindField(Element::DescribeFields(), key.field);
        if (field.kind == FieldKind::SignedByte)
            field.kind = FieldKind::UnsignedByte;
        return field;
    }
};

/// From a metamethod's first two arguments.
Access CheckAccess(lua_State* L, const Catalogue& catalogue) {
    luaL_checktype(L, 1, LUA_TTABLE);
    // A key of another kind is no key of the table either.
    const std::string name = ReadText(L, 2);
    // The raw read keeps out of the metamethods; an ordinary one could come back to this function.
    // The number is checked below because it is a plain entry of the table, which a script can
    // overwrite.
    const StackGuard guard(L);
    Push(L, catalogue.idField);
    lua_rawget(L, 1);
    const int id = ReadInt(L, -1);
    const auto key = std::ranges::find(catalogue.keys, name, &LegacyKey::name);
    if (!IsElementSlot(id) || key == catalogue.keys.end())
        Raise(L, "Invalid property");
    return {Context().simulation.elements[id], *key};
}

// The length is counted in bytes after the change to upper case: four pass, five do not.
std::string CheckNewName(lua_State* L) {
    constexpr std::size_t LongestName = 4;
    std::string name = ToUpper(OptText(L, 3));
    if (name.size() > LongestName)
        Raise(L, "Name too long");
    if (Context().interface.FindElementByName(name) != -1)
        Raise(L, "Name in use");
    return name;
}

template <const Catalogue& catalogue>
int ReadKey(lua_State* L) {
    const Access access = CheckAccess(L, catalogue);
    if (access.key.field.empty())
        return Push(L, int{access.element.Enabled});
    return PushField(L, access.Field(), access.element);
}

// A missing number is stored as 0. Everything that can raise an error for a bad value comes before
// the rebuilding, so a refused write puts nothing out of date.
void Store(lua_State* L, const Access& access) {
    if (access.key.field.empty())
        access.element.Enabled = OptInt(L, 3) != 0;
    else if (const FieldDescriptor field = access.Field(); field.kind != FieldKind::String)
        field.Set(access.element, luaL_optnumber(L, 3, 0));
    else
        field.Text(access.element) = field.name == "Name" ? CheckNewName(L) : OptText(L, 3);

    Context().simulation.BuildMoveTable();
    if (access.key.stale == Stale::Menus)
        Context().model.RebuildMenusLater();
    // Emptying the cache makes the new colour or properties count for what is drawn next.
    if (access.key.stale == Stale::Looks)
        Context().renderer.graphicsCache = {};
}

template <const Catalogue& catalogue>
int WriteKey(lua_State* L) {
    Store(L, CheckAccess(L, catalogue));
    return 0;
}

template <const Catalogue& catalogue>
void AddCatalogue(lua_State* L) {
    lua_newtable(L);
    // Element 0 gets no table.
    for (int id = 1; id < PT_NUM; ++id) {
        lua_newtable(L);
        // Has to come before the accessors: once they are set, writing a key that the table lacks
        // is a matter for WriteKey, which does not know this one.
        SetField(L, catalogue.idField, id);
        SetAccessors(L, ReadKey<catalogue>, WriteKey<catalogue>);
        // The key is the name at this moment. An element that is renamed later is still found
        // under its old one.
        lua_setfield(L, -2, ToLower(Context().simulation.elements[id].Name).c_str());
    }
    lua_setfield(L, -2, catalogue.name);
}

} // namespace

// Expects the table of `tml` on top of the stack, where AddCatalogue's last step puts each
// catalogue into it.
void AddLegacyElementAccess(lua_State* L) {
    SetFunctions(L, Functions);
    AddCatalogue<Properties>(L);
    AddCatalogue<Transitions>(L);
}

} // namespace script
