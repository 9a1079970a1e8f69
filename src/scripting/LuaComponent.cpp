/*
 * Does the work that the script wrappers of widgets and windows share: reading their geometry,
 * keeping their callbacks and joining them to a window. ScriptBinding takes the object off the
 * stack before it calls a method, so arguments start at 1 and an empty stack means that the script
 * is reading.
 */
#include "scripting/LuaComponent.h"

#include "interface/Window.h"
#include "scripting/Binding.h"

#include <algorithm>

namespace script {
namespace {

constexpr ui::Point DefaultSize{10, 10};

/// Far off any screen, yet small enough for layout to add up in ints.
ui::Point WithinReach(ui::Point point) {
    constexpr int Reach = 1 << 20;
    return {std::clamp(point.X, -Reach, Reach), std::clamp(point.Y, -Reach, Reach)};
}

} // namespace

Placement::Placement(lua_State* L)
    : position(WithinReach(OptPoint(L, 1))), size(WithinReach(OptPoint(L, 3, DefaultSize))) {}

int PointProperty(lua_State* L, ui::Point& point) {
    if (lua_gettop(L) == 0)
        return Push(L, point.X, point.Y);
    // Both numbers are checked before the assignment, so a bad second one leaves the point
    // unchanged.
    point = WithinReach({CheckStrictInt(L, 1), CheckStrictInt(L, 2)});
    return 0;
}

int SetCallback(lua_State* L, Reference& callback) {
    // Only an explicit nil clears the callback. A missing argument is not nil to Lua, and fails
    // the type check.
    if (!lua_isnil(L, 1))
        luaL_checktype(L, 1, LUA_TFUNCTION);
    callback = Reference(L, 1);
    return 0;
}

void LuaComponent::AddTo(ui::Window& window) {
    if (!std::exchange(adopted, true))
        window.AddComponent(*component);
}

void LuaComponent::RemoveFrom(ui::Window& window) {
    window.RemoveComponent(*component);
}

int LuaComponent::Position(lua_State* L) {
    return PointProperty(L, component->Position);
}

int LuaComponent::Size(lua_State* L) {
    return PointProperty(L, component->Size);
}

int LuaComponent::Visible(lua_State* L) {
    return Property(L, component->Visible, [&] { component->Visible = CheckBoolean(L); });
}

bool LuaComponent::CheckBoolean(lua_State* L) {
    luaL_checktype(L, 1, LUA_TBOOLEAN);
    return lua_toboolean(L, 1);
}

} // namespace script
