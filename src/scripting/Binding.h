// What every script function is made of: reading arguments, giving results, raising errors, and
// being entered in a table. Lua's errors are C++ exceptions here, so destructors run.
#pragma once

#include "util/Colour.h"
#include "util/Point.h"

#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace script {

/// Ends the running script function with an error. The format is that of `lua_pushfstring`.
[[noreturn, gnu::format(printf, 2, 3)]] void Raise(lua_State* L, const char* format, ...);

// Arguments. `Read` takes whatever is no number for 0, `Check` raises Lua's argument error for it,
// and `Opt` does so unless it is nil or missing. Ints saturate, and NaN gives 0.

int ReadInt(lua_State* L, int argument);
int CheckInt(lua_State* L, int argument);
/// Also refuses a text that spells a number.
int CheckStrictInt(lua_State* L, int argument);
int OptInt(lua_State* L, int argument, int fallback = 0);
int OptAbsolute(lua_State* L, int argument, int fallback = 0);
/// Two arguments, x and y.
ui::Point OptPoint(lua_State* L, int first, ui::Point fallback = {});
/// A pattern of bits: the low 32, whether the script wrote them signed or unsigned.
std::uint32_t ReadWord(lua_State* L, int argument);
std::uint32_t OptWord(lua_State* L, int argument, std::uint32_t fallback = 0);
/// Four arguments: red, green, blue and alpha. Each is 255 unless given, and is held within 0..255.
Rgba OptColour(lua_State* L, int first);
// A number passes for its text. A text ends at its first zero byte.
std::string ReadText(lua_State* L, int argument);
std::string CheckText(lua_State* L, int argument);
std::string OptText(lua_State* L, int argument, const char* fallback = "");

/// Any value as the console shows it. Calls no metamethod.
std::string LuaValueToString(lua_State* L, int index);
/// The values from `first` to the top of the stack, with ", " between them.
std::string JoinValues(lua_State* L, int first);

// Results.

inline void PushValue(lua_State* L, std::nullptr_t) {
    lua_pushnil(L);
}
inline void PushValue(lua_State* L, bool value) {
    lua_pushboolean(L, value);
}
inline void PushValue(lua_State* L, int value) {
    lua_pushinteger(L, value);
}
/// Scripts see a word as signed, as the `bit` library gives it.
inline void PushValue(lua_State* L, std::uint32_t word) {
    lua_pushinteger(L, std::int32_t(word));
}
inline void PushValue(lua_State* L, double value) {
    lua_pushnumber(L, value);
}
inline void PushValue(lua_State* L, const char* text) {
    lua_pushstring(L, text);
}
inline void PushValue(lua_State* L, std::string_view text) {
    lua_pushlstring(L, text.data(), text.size());
}

/// Gives the number of values, for `return Push(L, x, y)`.
template <typename... Values>
int Push(lua_State* L, const Values&... values) {
    (PushValue(L, values), ...);
    return sizeof...(values);
}

/// A new table of the values, from 1 on.
template <typename Value>
int PushArray(lua_State* L, const std::vector<Value>& values) {
    lua_createtable(L, static_cast<int>(values.size()), 0);
    int index = 0;
    for (const Value& value : values) {
        PushValue(L, value);
        lua_rawseti(L, -2, ++index);
    }
    return 1;
}

/// Sets a field of the table on top of the stack, past any metatable.
template <typename Value>
void SetField(lua_State* L, std::string_view name, const Value& value) {
    Push(L, name, value);
    lua_rawset(L, -3);
}

/// The body of a function that gives `current` when it has no arguments, and else calls `set()`.
template <typename Value, typename Set>
int Property(lua_State* L, const Value& current, Set set) {
    if (lua_gettop(L) == 0)
        return Push(L, current);
    set();
    return 0;
}

/// The legacy table's form of it: -1 or nothing asks, and any other int goes to `set(int)`.
template <typename Set>
int GetOrSet(lua_State* L, int current, Set set) {
    const int value = OptInt(L, 1, -1);
    if (value == -1)
        return Push(L, current);
    set(value);
    return 0;
}

// Functions and their tables.

struct Function {
    const char* name;
    lua_CFunction call;
};

struct Constant {
    const char* name;
    std::int64_t value; ///< an int or a word
};

/// A `Constant` that scripts know by its name in the program.
#define SCRIPT_CONSTANT(name) (script::Constant{#name, name})

/// The one way in which a function reaches scripts: it turns the C++ exceptions that the function
/// lets out into script errors. Takes `upvalues` values off the stack, for `Upvalue`.
void PushFunction(lua_State* L, lua_CFunction function, int upvalues = 0);
/// The pseudo-index of the running function's upvalue, counted from 1.
constexpr int Upvalue(int number) {
    return lua_upvalueindex(number + 1);
}

/// Pushes a new table, which is also the global `name`, the global `alias` and a loaded module.
void NewNamespace(lua_State* L, const char* name, const char* alias = nullptr);
// These work on the table on top of the stack.
void SetFunctions(lua_State* L, std::span<const Function> functions);
void SetConstants(lua_State* L, std::span<const Constant> constants);
/// Gives it a new metatable with these as `__index` and `__newindex`.
void SetAccessors(lua_State* L, lua_CFunction read, lua_CFunction write);

/// Puts the top of the stack back where it found it; but not while an error passes, whose value
/// Lua is going to look for there.
class StackGuard {
public:
    explicit StackGuard(lua_State* L) : state(L), top(lua_gettop(L)) {}
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;
    ~StackGuard() {
        if (std::uncaught_exceptions() == exceptions)
            lua_settop(state, top);
    }

    int Top() const { return top; }

private:
    lua_State* state;
    int top;
    int exceptions = std::uncaught_exceptions();
};

} // namespace script
