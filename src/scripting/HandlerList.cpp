/*
 * Keeps arrays of Lua functions in the registry, one under each key, and calls them in order for
 * an event. Dispatch walks a copy of the array and, before each call, asks Contains whether the
 * handler is still in the live one, so handlers may add or remove handlers, themselves included,
 * while an event runs. Add and Remove change the live array, which PushArray creates at first use.
 * The array must stay free of holes, as its length comes from lua_objlen.
 */
#include "scripting/HandlerList.h"

#include "scripting/Calls.h"

namespace script {
namespace {

int LengthOfTop(lua_State* L) {
    return static_cast<int>(lua_objlen(L, -1));
}

} // namespace

void HandlerList::Add(lua_State* L, int index) const {
    if (!lua_isfunction(L, index))
        return;
    const StackGuard guard(L);
    PushArray(L);
    const int length = LengthOfTop(L);
    // `index` has to count from the bottom of the stack: PushArray has raised the top, so a
    // negative one would now mean another value.
    lua_pushvalue(L, index);
    lua_rawseti(L, -2, length + 1);
}

void HandlerList::Remove(lua_State* L, int index) const {
    if (!lua_isfunction(L, index))
        return;
    const StackGuard guard(L);
    PushArray(L);
    const int length = LengthOfTop(L);
    int kept = 0;
    // Closes the gaps in place: removing f from {f, g, f, h} moves g to 1 and h to 2, and the loop
    // below then clears 4 and 3.
    for (int place = 1; place <= length; ++place) {
        lua_rawgeti(L, -1, place);
        if (lua_rawequal(L, -1, index))
            lua_pop(L, 1);
        else
            lua_rawseti(L, -2, ++kept);
    }
    for (int place = length; place > kept; --place) {
        lua_pushnil(L);
        lua_rawseti(L, -2, place);
    }
}

bool HandlerList::Dispatch(int results, const std::function<int(lua_State*)>& pushArguments) const {
    lua_State* L = Context().state;
    const StackGuard guard(L);
    PushCopy(L);
    const int copy = lua_gettop(L);
    const int handler = copy + 1;
    for (int place = 1, length = LengthOfTop(L); place <= length; ++place) {
        lua_settop(L, copy);
        lua_rawgeti(L, copy, place);
        if (!Contains(L, handler))
            continue;
        // The call gets its own copy, so that the one at `handler` is still there for Remove.
        lua_pushvalue(L, handler);
        const CallResult result = LoggedCall(L, pushArguments(L), results);
        if (result.stopped)
            Remove(L, handler);
        else if (result && results > 0 && lua_isboolean(L, -1) && !lua_toboolean(L, -1))
            return false;
    }
    return true;
}

void HandlerList::PushArray(lua_State* L) const {
    Push(L, key);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1))
        return;
    lua_pop(L, 1);
    lua_newtable(L);
    Push(L, key);
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void HandlerList::PushCopy(lua_State* L) const {
    PushArray(L);
    const int length = LengthOfTop(L);
    lua_createtable(L, length, 0);
    for (int place = 1; place <= length; ++place) {
        lua_rawgeti(L, -2, place);
        lua_rawseti(L, -2, place);
    }
    lua_remove(L, -2);
}

bool HandlerList::Contains(lua_State* L, int index) const {
    const StackGuard guard(L);
    PushArray(L);
    for (int place = LengthOfTop(L); place > 0; --place) {
        lua_rawgeti(L, -1, place);
        if (lua_rawequal(L, -1, index))
            return true;
        lua_pop(L, 1);
    }
    return false;
}

} // namespace script
