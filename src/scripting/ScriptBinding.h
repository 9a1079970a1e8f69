// Makes a class of the program a class of the scripts.
#pragma once

#include "scripting/Binding.h"
#include "scripting/ScriptContext.h"
#include "scripting/ScriptObject.h"

namespace script {

template <class T>
struct ScriptMethod {
    const char* name;
    int (T::*call)(lua_State*); ///< finds its own arguments from 1 on
};

/// `T` is a `ScriptObject` with a `className`, and a constructor that reads its arguments from a
/// `lua_State`.
template <class T>
class ScriptBinding {
public:
    /// Makes the global table that is called for a new object. `methods` must stay where it is.
    static void Register(lua_State* L, std::span<const ScriptMethod<T>> methods) {
        const StackGuard guard(L);
        lua_newtable(L);
        const int table = lua_gettop(L);
        lua_pushvalue(L, table);
        lua_setglobal(L, T::className);
        for (const ScriptMethod<T>& method : methods) {
            lua_pushlightuserdata(L, const_cast<ScriptMethod<T>*>(&method));
            PushFunction(L, CallMethod, 1);
            lua_setfield(L, table, method.name);
        }
        PushFunction(L, New);
        lua_setfield(L, table, "new");

        lua_newtable(L);
        lua_getfield(L, table, "new");
        lua_setfield(L, -2, "__call");
        lua_setmetatable(L, table);

        luaL_newmetatable(L, T::className);
        for (const char* event : {"__metatable", "__index"}) {
            lua_pushvalue(L, table);
            lua_setfield(L, -2, event);
        }
        PushFunction(L, ToString);
        lua_setfield(L, -2, "__tostring");
    }

    /// The first argument. Raises Lua's argument error unless it is a `T`, or derived from it.
    static T& Check(lua_State* L) {
        T* object = TryGet(L, 1);
        if (!object)
            luaL_typerror(L, 1, T::className);
        return *object;
    }

private:
    static T* TryGet(lua_State* L, int index) {
        const auto& objects = Context().objects;
        const auto found = objects.find(lua_touserdata(L, index));
        return found == objects.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

    /// Both `Class(...)` and `Class:new(...)` pass the class first.
    static int New(lua_State* L) {
        if (lua_gettop(L) > 0)
            lua_remove(L, 1);
        auto object = std::make_unique<T>(L);
        const void* address = lua_newuserdata(L, 1);
        luaL_getmetatable(L, T::className);
        lua_setmetatable(L, -2);
        object->selfRef = Reference(L, -1);
        Context().objects.emplace(address, std::move(object));
        return 1;
    }

    static int CallMethod(lua_State* L) {
        T& object = Check(L);
        lua_remove(L, 1);
        const auto* method = static_cast<const ScriptMethod<T>*>(lua_touserdata(L, Upvalue(1)));
        return (object.*method->call)(L);
    }

    static int ToString(lua_State* L) {
        lua_pushfstring(L, "%s (%p)", T::className, static_cast<void*>(&Check(L)));
        return 1;
    }
};

} // namespace script
