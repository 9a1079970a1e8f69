#pragma once

#include <lua.hpp>

#include <utility>

namespace script {

/// Keeps a script's value alive in the registry. It belongs to no coroutine, and may outlive the
/// interpreter.
class Reference {
public:
    Reference() = default;
    /// To the value at that place of the stack; empty for nil.
    Reference(lua_State* L, int index);
    Reference(Reference&& other) noexcept : id(std::exchange(other.id, LUA_REFNIL)) {}
    Reference& operator=(Reference other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~Reference();

    explicit operator bool() const { return id != LUA_REFNIL; }

    /// Lets `Push` take it. An empty one is nil.
    friend void PushValue(lua_State* L, const Reference& reference) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, reference.id);
    }

private:
    int id = LUA_REFNIL;
};

} // namespace script
