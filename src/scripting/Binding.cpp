/*
 * Connects C++ functions to Lua: the readers turn arguments into C++ values, and the builders put
 * functions and constants into tables that scripts can reach. A function registered through
 * `PushFunction` runs inside `CallGuarded`, which turns a `std::exception` into a Lua error by way
 * of `Raise`. The builders work on the table at the top of the stack, and `NewNamespace` leaves
 * its new table there for the others to fill.
 */
#include "scripting/Binding.h"

#include "simulation/FieldDescriptor.h"
#include "util/Numbers.h"

#include <cmath>
#include <cstdarg>

namespace script {
namespace {

/// Lua's own errors are no `std::exception`, and pass through.
int CallGuarded(lua_State* L) {
    const auto function = reinterpret_cast<lua_CFunction>(lua_touserdata(L, lua_upvalueindex(1)));
    try {
        return function(L);
    } catch (const std::exception& error) {
        Raise(L, "%s", error.what());
    }
}

void SetGlobalToTop(lua_State* L, const char* name) {
    lua_pushstring(L, name);
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_GLOBALSINDEX);
}

} // namespace

void Raise(lua_State* L, const char* format, ...) {
    // Pushes the place from which the running function was called, which `lua_concat` then joins
    // in front of the message.
    luaL_where(L, 1);
    std::va_list values;
    va_start(values, format);
    lua_pushvfstring(L, format, values);
    va_end(values);
    lua_concat(L, 2);
    lua_error(L);
    std::terminate(); // Lua does not declare that it never returns.
}

// A value that is no number reads as 0 here, where `CheckInt` raises an error.
int ReadInt(lua_State* L, int argument) {
    return ToInt(lua_tonumber(L, argument));
}

int CheckInt(lua_State* L, int argument) {
    return ToInt(luaL_checknumber(L, argument));
}

// Refuses a numeric string such as "12", which `CheckInt` accepts as 12.
int CheckStrictInt(lua_State* L, int argument) {
    luaL_checktype(L, argument, LUA_TNUMBER);
    return ReadInt(L, argument);
}

int OptInt(lua_State* L, int argument, int fallback) {
    return ToInt(luaL_optnumber(L, argument, fallback));
}

int OptAbsolute(lua_State* L, int argument, int fallback) {
    return ToInt(std::abs(luaL_optnumber(L, argument, fallback)));
}

ui::Point OptPoint(lua_State* L, int first, ui::Point fallback) {
    return {OptInt(L, first, fallback.X), OptInt(L, first + 1, fallback.Y)};
}

std::uint32_t ReadWord(lua_State* L, int argument) {
    return LowBits(lua_tonumber(L, argument));
}

std::uint32_t OptWord(lua_State* L, int argument, std::uint32_t fallback) {
    return LowBits(luaL_optnumber(L, argument, fallback));
}

// Each missing channel is filled on its own: with just 10 and 20 given, the colour is 10, 20, 255,
// 255.
Rgba OptColour(lua_State* L, int first) {
    constexpr int FullChannel = 255;
    const auto channel = [=](int offset) {
        return ClampToByte(OptInt(L, first + offset, FullChannel));
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::string ReadText(lua_State* L, int argument) {
    const char* text = lua_tostring(L, argument);
    return text ? text : "";
}

std::string CheckText(lua_State* L, int argument) {
    return luaL_checkstring(L, argument);
}

std::string OptText(lua_State* L, int argument, const char* fallback) {
    return luaL_optstring(L, argument, fallback);
}

std::string LuaValueToString(lua_State* L, int index) {
    const StackGuard guard(L);
    switch (lua_type(L, index)) {
    case LUA_TNIL: return "nil";
    case LUA_TBOOLEAN: return lua_toboolean(L, index) ? "true" : "false";
    case LUA_TNUMBER:
    case LUA_TSTRING:
        // A copy, because Lua turns a number into text in its place.
        lua_pushvalue(L, index);
        return lua_tostring(L, -1);
    default: return lua_pushfstring(L, "%s: %p", luaL_typename(L, index), lua_topointer(L, index));
    }
}

std::string JoinValues(lua_State* L, int first) {
    // A call's results may fill the stack to the brim.
    lua_checkstack(L, LUA_MINSTACK);
    std::string joined;
    for (int index = first; index <= lua_gettop(L); ++index)
        joined += (index > first ? ", " : "") + LuaValueToString(L, index);
    return joined;
}

void PushFunction(lua_State* L, lua_CFunction function, int upvalues) {
    lua_pushlightuserdata(L, reinterpret_cast<void*>(function));
    // Moves the pointer below the caller's upvalues: with two of them it lands at -3 and becomes
    // upvalue 1, so `function` finds its own from index 2 on.
    lua_insert(L, -1 - upvalues);
    lua_pushcclosure(L, CallGuarded, 1 + upvalues);
}

void NewNamespace(lua_State* L, const char* name, const char* alias) {
    lua_newtable(L);
    SetGlobalToTop(L, name);
    if (alias)
        SetGlobalToTop(L, alias);

    // `require` looks in this table first, so it returns the namespace by its name; the alias is
    // just a global.
    lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
    lua_pushvalue(L, -2);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

void SetFunctions(lua_State* L, std::span<const Function> functions) {
    for (const Function& function : functions) {
        PushFunction(L, function.call);
        lua_setfield(L, -2, function.name);
    }
}

void SetConstants(lua_State* L, std::span<const Constant> constants) {
    // The cast makes negative values large: -1 is passed on as 4294967295.
    for (const Constant& constant : constants)
        SetField(L, constant.name, static_cast<std::uint32_t>(constant.value));
}

void SetAccessors(lua_State* L, lua_CFunction read, lua_CFunction write) {
    // Lua calls these only for keys that the table itself does not hold, so functions and
    // constants set on it are reached directly.
    const Function accessors[] = {{"__index", read}, {"__newindex", write}};
    lua_newtable(L);
    SetFunctions(L, accessors);
    lua_setmetatable(L, -2);
}

} // namespace script
