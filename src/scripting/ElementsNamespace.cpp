// `elements`: reading, changing, adding and restoring the definitions of elements.
#include "game/GameModel.h"
#include "renderer/Renderer.h"
#include "scripting/Binding.h"
#include "scripting/ElementBridges.h"
#include "scripting/Fields.h"
#include "scripting/Namespaces.h"
#include "scripting/ScriptContext.h"
#include "scripting/VirtualMachineNamespace.h"
#include "simulation/elements/Registry.h"
#include "util/Text.h"

#include <algorithm>

namespace script {
namespace {

// Does no range check. Callers pass an id that CheckSlot let through, or one from a loop within
// 0..PT_NUM - 1.
Element& Slot(int id) {
    return Context().simulation.elements[id];
}

/// Argument 1.
int CheckSlot(lua_State* L) {
    // Strict, so the text "5" is refused although Lua would take it for a number.
    const int id = CheckStrictInt(L, 1);
    if (!IsElementSlot(id))
        Raise(L, "Invalid element");
    return id;
}

// For functions that need an existing element. CheckSlot comes first, since Slot may not be
// indexed with an unchecked id.
int CheckSlotInUse(lua_State* L) {
    const int id = CheckSlot(L);
    if (!Slot(id).Enabled)
        Raise(L, "Invalid element");
    return id;
}

/// Enters an id, or nil, under an identifier in the global `elements`.
template <typename Value>
void Publish(lua_State* L, const std::string& identifier, Value value) {
    // Takes the fetched global off again, so callers can publish without minding their own stack.
    const StackGuard guard(L);
    lua_getglobal(L, "elements");
    // A script may have put something else in this global. Then nothing is entered, and no error
    // is raised.
    if (lua_istable(L, -1))
        SetField(L, identifier, value);
}

/// The move table at once, since the next line of the script may move particles; the menus when
/// they are next needed.
void RebuildDerived() {
    Context().model.RebuildMenusLater();
    Context().simulation.BuildMoveTable();
}

// For a change to a single element. Its cached look goes too, since it may rest on fields that
// have just changed.
void DefinitionChanged(int id) {
    RebuildDerived();
    Context().renderer.graphicsCache[id].reset();
}

// Nil and a missing value are not false here, so they leave the element's functions alone.
bool IsFalse(lua_State* L, int index) {
    return lua_isboolean(L, index) && !lua_toboolean(L, index);
}

// For these two, false takes away the script and the built-in function alike.

void StoreUpdate(lua_State* L, int index, int id) {
    // The script runs in the default mode, After, and the built-in function stays in its slot. A
    // value that is neither a function nor false changes nothing.
    if (lua_isfunction(L, index)) {
        SetScriptUpdate(id, Reference(L, index));
    } else if (IsFalse(L, index)) {
        SetScriptUpdate(id, {});
        Slot(id).Update = nullptr;
    }
}

void StoreGraphics(lua_State* L, int index, int id) {
    if (lua_isfunction(L, index)) {
        SetScriptGraphics(id, Reference(L, index));
    } else if (IsFalse(L, index)) {
        SetScriptGraphics(id, {});
        Slot(id).Graphics = nullptr;
    }
}

/// The value is argument 3. A 1 after a function puts it in the place of the built-in one.
void SetUpdateProperty(lua_State* L, int id) {
    // The count is tested before argument 4 is read, because CheckStrictInt raises an error for a
    // missing one. With f, 1 the mode is Instead; with f, 0 or f alone the call falls through to
    // StoreUpdate and the mode is After.
    if (lua_isfunction(L, 3) && lua_gettop(L) > 3 && CheckStrictInt(L, 4) == 1)
        SetScriptUpdate(id, Reference(L, 3), ScriptUpdateMode::Instead);
    else if (lua_islightuserdata(L, 3))
        AttachProgram(L, 3, id);
    else
        StoreUpdate(L, 3, id);
}

// Looks only at elements in use, so the identifier of a freed element can be given out again.
bool IdentifierInUse(const std::string& identifier) {
    return std::ranges::any_of(Context().simulation.elements, [&](const Element& element) {
        return element.Enabled && element.Identifier == identifier;
    });
}

/// The highest slot that is not in use, or -1.
int HighestFreeSlot() {
    // The test for 0 comes first, so Slot is not asked for -1 when every slot is taken.
    int id = PT_NUM - 1;
    while (id >= 0 && Slot(id).Enabled)
        --id;
    return id;
}

int Allocate(lua_State* L) {
    // Stricter than CheckText, which would also let a number pass for its text.
    luaL_checktype(L, 1, LUA_TSTRING);
    luaL_checktype(L, 2, LUA_TSTRING);
    const std::string group = ToUpper(CheckText(L, 1));
    if (group == "DEFAULT")
        Raise(L, "You cannot create elements in the 'default' group.");
    // The arguments "mine" and "foo" give MINE_PT_FOO. Upper case on both parts makes the test for
    // duplicates independent of how the script spelled them.
    const std::string identifier = group + "_PT_" + ToUpper(CheckText(L, 2));
    if (IdentifierInUse(identifier))
        Raise(L, "Element identifier already in use");

    const int id = HighestFreeSlot();
    // With no free slot the script gets -1 as the result and not an error.
    if (id >= 0) {
        // Assigns a whole new Element, so fields not named here go back to their defaults and
        // nothing of a freed element shows through.
        Slot(id) = {.Enabled = true, .Identifier = identifier};
        // Free leaves the script functions with the id, so they are cleared before the new element
        // can run them.
        SetScriptUpdate(id, {});
        SetScriptGraphics(id, {});
        Context().simulation.BuildMoveTable();
        Publish(L, identifier, id);
    }
    return Push(L, id);
}

int Free(lua_State* L) {
    Element& element = Slot(CheckSlotInUse(L));
    // Refuses an identifier such as DEFAULT_PT_DUST, but lets the bare word DEFAULT pass.
    if (element.Identifier.starts_with("DEFAULT") && element.Identifier != "DEFAULT")
        Raise(L, "Cannot free default elements");
    // Only the flag changes. The identifier is still there for Publish below, and the rest stays
    // until Allocate overwrites the slot.
    element.Enabled = false;
    Context().simulation.BuildMoveTable();
    Publish(L, element.Identifier, nullptr);
    return 0;
}

int ElementProperty(lua_State* L) {
    luaL_checktype(L, 1, LUA_TNUMBER);
    luaL_checktype(L, 2, LUA_TSTRING);
    const int id = CheckSlotInUse(L);
    const std::string_view name = lua_tostring(L, 2);
    // Goes by the number of arguments, so an explicit nil counts as writing. For a described field
    // it keeps the value but still refreshes what is derived from it.
    const bool writes = lua_gettop(L) >= 3;

    // Described fields can be read and written. Update and Graphics can only be written, so asking
    // for them without a value ends in the error below.
    if (const FieldDescriptor* field = FindField(Element::DescribeFields(), name)) {
        if (!writes)
            return PushField(L, *field, Slot(id));
        if (!lua_isnil(L, 3))
            StoreField(L, *field, Slot(id), 3);
        DefinitionChanged(id);
    } else if (writes && name == "Update") {
        SetUpdateProperty(L, id);
    } else if (writes && name == "Graphics") {
        StoreGraphics(L, 3, id);
        Context().renderer.graphicsCache[id].reset();
    } else {
        Raise(L, "Invalid element property");
    }
    return 0;
}

// Builds a fresh table, so a script that changes it does not touch the element until it hands the
// table back to WholeElement.
int PushDefinition(lua_State* L, int id) {
    lua_newtable(L);
    for (const FieldDescriptor& field : Element::DescribeFields()) {
        Push(L, field.name);
        PushField(L, field, Slot(id));
        lua_rawset(L, -3);
    }
    return 1;
}

/// From the table in argument 2, whatever it has.
void StoreDefinition(lua_State* L, int id) {
    constexpr int Value = 3;
    // Cuts the stack back to the two arguments before each lookup, so the value is at index 3
    // every time and earlier ones do not pile up. The lookup honours the table's metatable.
    const auto fetch = [L](std::string_view name) {
        lua_settop(L, 2);
        Push(L, name);
        lua_gettable(L, 2);
        return !lua_isnil(L, Value);
    };
    // A name that the table lacks, or holds as nil, leaves that field as it was, so a script can
    // pass just the fields it wants to change.
    for (const FieldDescriptor& field : Element::DescribeFields()) {
        if (fetch(field.name))
            StoreField(L, field, Slot(id), Value);
    }
    if (fetch("Update"))
        StoreUpdate(L, Value, id);
    if (fetch("Graphics"))
        StoreGraphics(L, Value, id);
}

int WholeElement(lua_State* L) {
    const int id = CheckSlotInUse(L);
    if (lua_gettop(L) < 2)
        return PushDefinition(L, id);
    luaL_checktype(L, 2, LUA_TTABLE);
    StoreDefinition(L, id);
    DefinitionChanged(id);
    return 0;
}

/// Script functions stay with their ids.
int LoadDefault(lua_State* L) {
    std::vector<Element> defaults = BuildElementList();
    // Fills up with default elements, so that each id which CheckSlot admits has an entry and the
    // move below covers all slots.
    defaults.resize(PT_NUM);
    if (lua_gettop(L) > 0) {
        const int id = CheckSlot(L);
        // Must come before the assignment, which overwrites the identifier that has to be
        // withdrawn. The restored one is entered afterwards.
        Publish(L, Slot(id).Identifier, nullptr);
        Slot(id) = std::move(defaults[id]);
        Publish(L, Slot(id).Identifier, id);
    } else {
        std::ranges::move(defaults, Context().simulation.elements.begin());
        // Starts a new table in place of withdrawing names one by one, so identifiers of added
        // elements vanish with the old table.
        OpenElements(L);
    }
    RebuildDerived();
    Context().renderer.graphicsCache = {};
    return 0;
}

constexpr Function Functions[] = {
    {"allocate", Allocate}, {"element", WholeElement},    {"property", ElementProperty},
    {"free", Free},         {"loadDefault", LoadDefault},
};

constexpr Constant Constants[] = {
    SCRIPT_CONSTANT(TYPE_PART),
    SCRIPT_CONSTANT(TYPE_LIQUID),
    SCRIPT_CONSTANT(TYPE_SOLID),
    SCRIPT_CONSTANT(TYPE_GAS),
    SCRIPT_CONSTANT(TYPE_ENERGY),
    SCRIPT_CONSTANT(PROP_CONDUCTS),
    SCRIPT_CONSTANT(PROP_BLACK),
    SCRIPT_CONSTANT(PROP_NEUTPENETRATE),
    SCRIPT_CONSTANT(PROP_NEUTABSORB),
    SCRIPT_CONSTANT(PROP_NEUTPASS),
    SCRIPT_CONSTANT(PROP_DEADLY),
    SCRIPT_CONSTANT(PROP_HOT_GLOW),
    SCRIPT_CONSTANT(PROP_LIFE),
    SCRIPT_CONSTANT(PROP_RADIOACTIVE),
    SCRIPT_CONSTANT(PROP_LIFE_DEC),
    SCRIPT_CONSTANT(PROP_LIFE_KILL),
    SCRIPT_CONSTANT(PROP_LIFE_KILL_DEC),
    SCRIPT_CONSTANT(PROP_SPARKSETTLE),
    SCRIPT_CONSTANT(PROP_NOAMBHEAT),
    SCRIPT_CONSTANT(PROP_DRAWONCTYPE),
    SCRIPT_CONSTANT(PROP_NOCTYPEDRAW),
    SCRIPT_CONSTANT(FLAG_STAGNANT),
    SCRIPT_CONSTANT(FLAG_SKIPMOVE),
    SCRIPT_CONSTANT(FLAG_MOVABLE),
    SCRIPT_CONSTANT(ST_NONE),
    SCRIPT_CONSTANT(ST_SOLID),
    SCRIPT_CONSTANT(ST_LIQUID),
    SCRIPT_CONSTANT(ST_GAS),
    SCRIPT_CONSTANT(SC_WALL),
    SCRIPT_CONSTANT(SC_ELEC),
    SCRIPT_CONSTANT(SC_POWERED),
    SCRIPT_CONSTANT(SC_SENSOR),
    SCRIPT_CONSTANT(SC_FORCE),
    SCRIPT_CONSTANT(SC_EXPLOSIVE),
    SCRIPT_CONSTANT(SC_GAS),
    SCRIPT_CONSTANT(SC_LIQUID),
    SCRIPT_CONSTANT(SC_RIDUVAS),
    SCRIPT_CONSTANT(SC_SOLIDS),
    SCRIPT_CONSTANT(SC_NUCLEAR),
    SCRIPT_CONSTANT(SC_SPECIAL),
    SCRIPT_CONSTANT(SC_LIFE),
    SCRIPT_CONSTANT(SC_TOOL),
    SCRIPT_CONSTANT(SC_DECO),
};

/// Every element in use under its identifier, and then under the one that its name suggests, so
/// that a name wins over another element's identifier.
void SetIdentifiers(lua_State* L) {
    for (int id = 0; id < PT_NUM; ++id) {
        if (Slot(id).Enabled)
            SetField(L, Slot(id).Identifier, id);
    }
    // An element in use with the name DUST is entered as DEFAULT_PT_DUST, whatever its identifier
    // says. If two share a name, the higher id is written last and wins.
    for (int id = 0; id < PT_NUM; ++id) {
        // The holes' names are the identifiers of two other elements.
        if (Slot(id).Enabled && id != PT_NONE && id != PT_NBHL && id != PT_NWHL)
            SetField(L, "DEFAULT_PT_" + Slot(id).Name, id);
    }
}

} // namespace

// NewNamespace has to come first: it leaves the table on top of the stack, where the other three
// calls fill it. LoadDefault calls this again to replace the table.
void OpenElements(lua_State* L) {
    NewNamespace(L, "elements", "elem");
    SetFunctions(L, Functions);
    SetConstants(L, Constants);
    SetIdentifiers(L);
}

} // namespace script
