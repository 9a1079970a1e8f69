// `interface` and the class `Window`: the places where a script's widgets can be shown.
#include "interface/Window.h"
#include "scripting/Calls.h"
#include "scripting/LuaComponent.h"
#include "scripting/LuaScriptInterface.h"
#include "scripting/Namespaces.h"
#include "scripting/ScriptBinding.h"

namespace script {
namespace {

/// A framed window that leaves every event to a script, even the requests to close.
class DrawnWindow final : public ui::Window {
public:
    explicit DrawnWindow(const Placement& placement) : Window(placement.position, placement.size) {}

    // Scripts may set these two, but windows have no such events.
    Reference onInitialized, onExit;
    // Public, because LuaWindow::Set reaches them through pointers to members.
    Reference onTick, onDraw, onFocus, onBlur, onTryExit, onTryOkay;
    Reference onMouseMove, onMouseDown, onMouseUp, onMouseWheel, onKeyPress, onKeyRelease;

private:
    void HandleUpdate(float dt) override { Notify(onTick, dt); }
    void HandlePaint(Graphics& g) override {
        // Clears two pixels beyond the window on each side: one at (10, 10) of 100 by 50 clears
        // 104 by 54 from (8, 8). The frame and then the script's own drawing go on top, so this
        // order matters.
        g.ClearRect(Position.X - 2, Position.Y - 2, Size.X + 4, Size.Y + 4);
        g.DrawRect(Position.X, Position.Y, Size.X, Size.Y, White);
        Notify(onDraw);
    }
    void HandleFocus() override { Notify(onFocus); }
    void HandleBlur() override { Notify(onBlur); }
    // Nothing here closes the window. If onTryExit does not lead to a call of `closeWindow`, it
    // stays open.
    void HandleCancelRequest(ui::CancelMethod /*method*/) override { Notify(onTryExit); }
    void HandleConfirmRequest() override { Notify(onTryOkay); }

    void HandleMouseMove(ui::Point at, ui::Point delta) override {
        Notify(onMouseMove, at.X, at.Y, delta.X, delta.Y);
    }
    void HandleMouseDown(ui::Point at, int button) override {
        Notify(onMouseDown, at.X, at.Y, button);
    }
    void HandleMouseUp(ui::Point at, int button) override { Notify(onMouseUp, at.X, at.Y, button); }
    void HandleWheel(ui::Point at, int delta) override { Notify(onMouseWheel, at.X, at.Y, delta); }

    void HandleKeyDown(const ui::KeyEvent& event) override { NotifyKey(onKeyPress, event); }
    void HandleKeyUp(const ui::KeyEvent& event) override { NotifyKey(onKeyRelease, event); }
    // Presses and releases give a script the same five arguments: the key, the character as a
    // number rather than as text, and the states of shift, ctrl and alt.
    static void NotifyKey(Reference& callback, const ui::KeyEvent& event) {
        Notify(callback, event.key, int{event.character}, event.shift, event.ctrl, event.alt);
    }
};

LuaComponent& CheckComponent(lua_State* L) {
    return ScriptBinding<LuaComponent>::Check(L);
}

// What a script holds as a `Window`. It keeps the DrawnWindow in a member and passes the script's
// calls on to it, while the window's events go the other way, through the callbacks that Set has
// stored.
class LuaWindow final : public ScriptObject {
public:
    static constexpr const char* className = "Window";

    explicit LuaWindow(lua_State* L) : window(ui::MakeOwned<DrawnWindow>(Placement(L))) {}

    ui::Window& GetWindow() { return *window; }

    int Position(lua_State* L) { return PointProperty(L, window->Position); }
    int Size(lua_State* L) { return PointProperty(L, window->Size); }
    int AddComponent(lua_State* L) {
        CheckComponent(L).AddTo(*window);
        return 0;
    }
    int RemoveComponent(lua_State* L) {
        CheckComponent(L).RemoveFrom(*window);
        return 0;
    }
    // One body serves all the callback methods. The template argument picks the member, so
    // Set<&DrawnWindow::onTick> stores into window->onTick.
    template <Reference DrawnWindow::*Callback>
    int Set(lua_State* L) {
        return SetCallback(L, *window.*Callback);
    }

private:
    ui::Owned<DrawnWindow> window;
};

// The names by which scripts call the methods. A new event needs a Reference in DrawnWindow, an
// override that notifies it, and an entry here.
constexpr ScriptMethod<LuaWindow> WindowMethods[] = {
    {"position", &LuaWindow::Position},
    {"size", &LuaWindow::Size},
    {"addComponent", &LuaWindow::AddComponent},
    {"removeComponent", &LuaWindow::RemoveComponent},
    {"onInitialized", &LuaWindow::Set<&DrawnWindow::onInitialized>},
    {"onExit", &LuaWindow::Set<&DrawnWindow::onExit>},
    {"onTick", &LuaWindow::Set<&DrawnWindow::onTick>},
    {"onDraw", &LuaWindow::Set<&DrawnWindow::onDraw>},
    {"onFocus", &LuaWindow::Set<&DrawnWindow::onFocus>},
    {"onBlur", &LuaWindow::Set<&DrawnWindow::onBlur>},
    {"onTryExit", &LuaWindow::Set<&DrawnWindow::onTryExit>},
    {"onTryOkay", &LuaWindow::Set<&DrawnWindow::onTryOkay>},
    {"onMouseMove", &LuaWindow::Set<&DrawnWindow::onMouseMove>},
    {"onMouseDown", &LuaWindow::Set<&DrawnWindow::onMouseDown>},
    {"onMouseUp", &LuaWindow::Set<&DrawnWindow::onMouseUp>},
    {"onMouseWheel", &LuaWindow::Set<&DrawnWindow::onMouseWheel>},
    {"onKeyPress", &LuaWindow::Set<&DrawnWindow::onKeyPress>},
    {"onKeyRelease", &LuaWindow::Set<&DrawnWindow::onKeyRelease>},
};

// A window that is already on top is left alone. Any other is closed before it is shown, so that
// it moves to the top instead of being shown a second time from below. One that has not been shown
// yet takes the same path.
int ShowWindow(lua_State* L) {
    ui::Window& window = ScriptBinding<LuaWindow>::Check(L).GetWindow();
    if (!window.IsOnTop()) {
        // It may lie further down the stack.
        window.Close();
        window.Show();
    }
    return 0;
}

// A window that lies under another one stays where it is, without an error.
int CloseWindow(lua_State* L) {
    if (ui::Window& window = ScriptBinding<LuaWindow>::Check(L).GetWindow(); window.IsOnTop())
        window.Close();
    return 0;
}

// Unlike the method of `Window` with the same name, this one puts the component into the game's
// own window. The argument is checked first, so a wrong one is noticed even when there is no game
// window; a right one then has no effect.
int AddComponent(lua_State* L) {
    LuaComponent& component = CheckComponent(L);
    if (ui::Window* game = Context().interface.GetWindow())
        component.AddTo(*game);
    return 0;
}

int RemoveComponent(lua_State* L) {
    LuaComponent& component = CheckComponent(L);
    if (ui::Window* game = Context().interface.GetWindow())
        component.RemoveFrom(*game);
    return 0;
}

constexpr Function Functions[] = {
    {"showWindow", ShowWindow},
    {"closeWindow", CloseWindow},
    {"addComponent", AddComponent},
    {"removeComponent", RemoveComponent},
};

} // namespace

// NewNamespace has to come first: the two calls after it are not told which namespace they fill.
void OpenInterface(lua_State* L) {
    NewNamespace(L, "interface", "ui");
    SetFunctions(L, Functions);
    ScriptBinding<LuaWindow>::Register(L, WindowMethods);
}

} // namespace script
