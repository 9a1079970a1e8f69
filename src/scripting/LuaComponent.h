// What the scripts' widgets and windows share.
#pragma once

#include "interface/Owned.h"
#include "scripting/ScriptObject.h"
#include "util/Point.h"

namespace script {

/// The first four arguments of every constructor.
struct Placement {
    explicit Placement(lua_State* L);

    ui::Point position;
    ui::Point size;
};

/// The body of a method that gives a position or a size, or sets it from two numbers.
int PointProperty(lua_State* L, ui::Point& point);
/// The body of a method that takes a function, or nil for none.
int SetCallback(lua_State* L, Reference& callback);

/// The base of the six classes that wrap a widget.
class LuaComponent : public ScriptObject {
public:
    static constexpr const char* className = "Component";

    /// A widget joins one window in its life: later calls do nothing, even after it has left.
    void AddTo(ui::Window& window);
    void RemoveFrom(ui::Window& window);

    int Position(lua_State* L);
    int Size(lua_State* L);
    int Visible(lua_State* L);

protected:
    /// For the constructor.
    template <class Widget, class... Arguments>
    Widget& Make(const Placement& placement, Arguments&&... arguments) {
        auto made = ui::MakeOwned<Widget>(placement.position, placement.size,
                                          std::forward<Arguments>(arguments)...);
        Widget& widget = *made;
        component = std::move(made);
        return widget;
    }

    static bool CheckBoolean(lua_State* L);

private:
    ui::Owned<ui::Component> component;
    bool adopted = false;
};

} // namespace script
