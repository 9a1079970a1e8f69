// `tml`'s log, event handlers and dialogs, and its switches for the game screen and the window.
#include "dialogs/Prompts.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "interface/WindowManager.h"
#include "renderer/Renderer.h"
#include "scripting/HandlerList.h"
#include "scripting/LuaScriptInterface.h"
#include "scripting/Namespaces.h"
#include "scripting/ScriptContext.h"
#include "util/Numbers.h"

#include <cstdio>

namespace script {
namespace {

// Serves both `tml.log` and the global `print`, and takes any number of values.
int Log(lua_State* L) {
    Context().interface.Print(JoinValues(L, 1));
    return 0;
}

int Test(lua_State* L) {
    std::printf("Test successful, got %d\n", OptInt(L, 1));
    return 0;
}

// The list is a template argument because Lua gets a plain function, which can't carry it along.
// An argument that is no function is ignored without an error, as Add does.
template <const HandlerList& Handlers>
int Register(lua_State* L) {
    Handlers.Add(L, 1);
    return 0;
}

template <const HandlerList& Handlers>
int Unregister(lua_State* L) {
    Handlers.Remove(L, 1);
    return 0;
}

// Reading and writing share one function here, as in the other switches below: GetOrSet gets the
// present value and what to do with a new one. Any number but 0 switches on.
int SetShortcuts(lua_State* L) {
    bool& enabled = Context().shortcutsEnabled;
    return GetOrSet(L, enabled, [&](int flag) { enabled = flag != 0; });
}

int Input(lua_State* L) {
    const std::string title = OptText(L, 1, "Title");
    const std::string message = OptText(L, 2, "Enter some text:");
    const std::string text = OptText(L, 3);
    // The script waits here until the prompt is done, and gets its text as the result.
    return Push(L, TextPrompt::Blocking(title, message, text, OptText(L, 4), /*multiline=*/false));
}

int MessageBox(lua_State* L) {
    const std::string title = OptText(L, 1, "Title");
    ui::Open<InformationMessage>(title, OptText(L, 2, "Message"), lua_toboolean(L, 3) != 0);
    return 0;
}

int ThrowError(lua_State* L) {
    ErrorMessage::Blocking("Error", OptText(L, 1, "Error text"));
    return 0;
}

/// Any window over the game's counts as the console.
int SetConsole(lua_State* L) {
    const bool covered =
        Context().interface.GetWindow() != ui::WindowManager::Instance().GetWindow();
    return GetOrSet(L, covered, [](int flag) {
        if (flag != 0)
            Context().controller.ShowConsoleWindow();
        else
            Context().controller.HideConsoleWindow();
    });
}

int Hud(lua_State* L) {
    GameController& controller = Context().controller;
    return GetOrSet(L, controller.IsHudShown(), [&](int flag) { controller.ShowHud(flag != 0); });
}

// Menus count from 0, so with ten sections 9 is the last that passes. The test comes before
// ChooseMenu, so a bad number leaves the present menu chosen.
int ActiveMenu(lua_State* L) {
    return GetOrSet(L, Context().model.CurrentMenu(), [L](int menu) {
        if (menu < 0 || menu >= std::ssize(MenuSections))
            Raise(L, "Invalid menu");
        Context().controller.ChooseMenu(menu);
    });
}

int DecorationsEnable(lua_State* L) {
    GameModel& model = Context().model;
    return GetOrSet(L, model.DecorationsShown(), [&](int flag) {
        model.SetDecorationsShown(flag != 0);
        // Comes after the change, so that the quick options are refreshed from the new state.
        model.RefreshQuickOptions();
    });
}

/// Scripts count from the second preset, so that the first is both -1 and the last number.
int DisplayMode(lua_State* L) {
    // The default is one less than PRESET_FIRE to make up for the one added below, so a call
    // without arguments picks PRESET_FIRE itself.
    const int mode = OptInt(L, 1, PRESET_FIRE - 1);
    if (mode < -1 || mode >= RenderPresetCount)
        Raise(L, "Invalid display mode");
    // Both -1 and RenderPresetCount - 1 end at preset 0, the first through the addition and the
    // second through the remainder. Mode 0 gives preset 1.
    Context().controller.ApplyRenderPreset((mode + 1) % RenderPresetCount);
    return 0;
}

// Without an argument the intensity is 1.
int SetFire(lua_State* L) {
    const auto intensity = static_cast<float>(luaL_optnumber(L, 1, 1));
    OptInt(L, 2); // has to be a number, and has no effect
    Context().renderer.PrepareFireKernel(intensity);
    return 0;
}

// Raise does not return, so there is no result to give.
int SetDebug(lua_State* L) {
    Raise(L, "setdebug: Deprecated");
}

int SetFpsCap(lua_State* L) {
    ui::WindowManager& manager = ui::WindowManager::Instance();
    // The limit is kept as a float, but scripts read and write it as a whole number. The lowest
    // they can set is 2.
    return GetOrSet(L, ToInt(manager.GetFpsLimit()), [&](int fps) {
        if (fps < 2)
            Raise(L, "fps cap too small");
        manager.SetFpsLimit(static_cast<float>(fps));
    });
}

// Odd values are not refused but fall back: any scale other than 2 becomes 1, and any second
// argument other than 1 means a window. So setwindowsize(3, 2) gives scale 1 without fullscreen.
int SetWindowSize(lua_State* L) {
    const int scale = OptInt(L, 1, 1) == 2 ? 2 : 1;
    const bool fullscreen = OptInt(L, 2) == 1;
    ui::WindowManager::Instance().SetScale(scale);
    ui::WindowManager::Instance().SetFullscreen(fullscreen);
    return 0;
}

// A player who is not signed in has the empty name, not nil.
int GetName(lua_State* L) {
    const UserSession& session = Context().model.GetSession();
    return Push(L, session.IsSignedIn() ? session.UserName : "");
}

// The `keypress` and `keyevent` names share one list, and so do `mouseclick` and `mouseevent`. A
// function registered under both names is called twice for an event, and unregistering it under
// either name removes both entries.
constexpr Function Functions[] = {
    {"log", Log},
    {"test", Test},
    {"register_step", Register<StepHandlers>},
    {"unregister_step", Unregister<StepHandlers>},
    {"register_keypress", Register<KeyHandlers>},
    {"unregister_keypress", Unregister<KeyHandlers>},
    {"register_keyevent", Register<KeyHandlers>},
    {"unregister_keyevent", Unregister<KeyHandlers>},
    {"register_mouseclick", Register<MouseHandlers>},
    {"unregister_mouseclick", Unregister<MouseHandlers>},
    {"register_mouseevent", Register<MouseHandlers>},
    {"unregister_mouseevent", Unregister<MouseHandlers>},
    {"set_shortcuts", SetShortcuts},
    {"input", Input},
    {"message_box", MessageBox},
    {"throw_error", ThrowError},
    {"set_console", SetConsole},
    {"hud", Hud},
    {"active_menu", ActiveMenu},
    {"decorations_enable", DecorationsEnable},
    {"display_mode", DisplayMode},
    {"setfire", SetFire},
    {"setdebug", SetDebug},
    {"setfpscap", SetFpsCap},
    {"setwindowsize", SetWindowSize},
    {"get_name", GetName},
};

} // namespace

// Expects the table of `tml` on top of the stack and leaves it there, as lua_setglobal takes off
// the function just pushed. From then on `print` writes to the game's log for all scripts in this
// state, not just for those that use `tml`.
void AddLegacyScreenFunctions(lua_State* L) {
    SetFunctions(L, Functions);
    PushFunction(L, Log);
    lua_setglobal(L, "print");
}

} // namespace script
