/*
 * Links the game screen to the Lua state. Input events are offered to the script handlers or
 * remembered in fields, and HandleFrame copies the remembered input into the legacy table before
 * it runs the step handlers. Console lines gather in pendingConsoleText until they compile; their
 * output and results, or the error, end up in lastErrorText, which is also where the answers of
 * the "!" interpreter go. Autorun, frames and console chunks each reset the watchdog's clock
 * before their scripts run.
 */
#include "scripting/LuaScriptInterface.h"

#include "game/Tool.h"
#include "interface/WindowManager.h"
#include "scripting/Calls.h"
#include "scripting/HandlerList.h"
#include "scripting/Namespaces.h"
#include "simulation/Simulation.h"
#include "util/Files.h"

using namespace script;

namespace {

/// What handlers are told has happened.
enum InputEvent : int { Wheel, Press, Release, Held };

/// Scripts know the buttons as bits.
int ScriptButton(int button) {
    constexpr int RightButtonBit = 4;
    // Only the right button is renumbered, to 4; the others pass through unchanged.
    return button == ui::RightButton ? RightButtonBit : button;
}

bool LuaMouseEvent(ui::Point at, int button, InputEvent event, int wheel = 0) {
    return MouseHandlers.Offer(at.X, at.Y, button, int{event}, wheel);
}

bool LuaKeyEvent(int key, int modifiers, InputEvent event) {
    const std::string character(1, static_cast<char>(key));
    // The handlers come first in the condition, so they are offered the key even while shortcuts
    // are disabled. The character is just the low byte of the key code: both 97 and 353 give "a".
    return KeyHandlers.Offer(character, key, modifiers, int{event}) && Context().shortcutsEnabled;
}

/// The lower bit of a modifier's mask, which stands for its left key.
constexpr int LeftKeyOf(int mask) {
    // For example, a mask of 12 (binary 1100) gives 4.
    return mask & -mask;
}

/// A release reports each modifier as its left key.
int ModifiersOf(const ui::KeyEvent& event) {
    return (event.shift ? LeftKeyOf(ui::modifier::Shift) : 0) |
           (event.ctrl ? LeftKeyOf(ui::modifier::Ctrl) : 0) |
           (event.alt ? LeftKeyOf(ui::modifier::Alt) : 0);
}

/// Pushes the function, or else the complaint.
bool CompileConsoleChunk(lua_State* L, const std::string& text) {
    return luaL_loadbuffer(L, text.data(), text.size(), "@console") == 0;
}

/// Calls `setFields` with the table on top of the stack, unless a script has used the debug library
/// to put something else in its place.
void PublishIn(const Reference& table, auto setFields) {
    lua_State* L = Context().state;
    const StackGuard guard(L);
    Push(L, table);
    if (lua_istable(L, -1))
        setFields(L);
}

void OpenNamespaces(lua_State* L) {
    // The openers may leave values on the stack, which the guard clears away. The libraries must
    // be opened before the legacy table, which replaces their global `print`.
    const StackGuard guard(L);
    OpenLibraries(L);
    OpenSimulation(L);
    OpenInterface(L);
    OpenWidgetClasses(L);
    OpenRenderer(L);
    OpenElements(L);
    OpenVirtualMachine(L);
    OpenGraphics(L);
    OpenFileSystem(L);
    OpenLegacyTable(L);
}

} // namespace

LuaScriptInterface::LuaScriptInterface(GameController& gameController, GameModel& gameModel)
    : CommandInterface(gameController, gameModel),
      context(std::make_unique<ScriptContext>(*this, gameController, gameModel)) {
    lua_State* L = context->state;
    lua_pushlightuserdata(L, this);
    lua_setfield(L, LUA_REGISTRYINDEX, "Luacon_ci");
    OpenNamespaces(L);
    Watchdog::Watch(L);
}

// Defined here because the header only declares ScriptContext, and unique_ptr needs the whole type
// to delete it.
LuaScriptInterface::~LuaScriptInterface() = default;

std::unique_ptr<CommandInterface> LuaScriptInterface::Make(GameController& controller,
                                                           GameModel& model) {
    return std::make_unique<LuaScriptInterface>(controller, model);
}

void LuaScriptInterface::RunAutorun() {
    if (!PathExists("autorun.lua"))
        return;
    Watchdog::ResetClock();
    // The file is loaded inside the protected call, by `dofile`, so its syntax errors reach
    // LoggedCall in the same way as its run-time errors.
    luaL_loadstring(context->state, "dofile(\"autorun.lua\")");
    LoggedCall(context->state, 0, 0);
}

void LuaScriptInterface::HandleFrame() {
    PublishIn(context->simulationTable, [this](lua_State* L) {
        SetField(L, "NUM_PARTS", context->simulation.particleCount);
    });
    Watchdog::ResetClock();
    // Repeats for every frame while a button is down, at the last position that HandleMouseMove
    // stored. These handlers run before PublishInput, so the legacy table still shows them the
    // previous frame's input.
    if (heldButton != 0)
        LuaMouseEvent(mouse, heldButton, Held);
    PublishInput();
    StepHandlers.RunAll();
}

void LuaScriptInterface::PublishInput() const {
    PublishIn(context->legacyTable, [this](lua_State* L) {
        SetField(L, "mousex", mouse.X);
        SetField(L, "mousey", mouse.Y);
        // The index pairs the two arrays, so selectedTools and SelectionFields must keep the same
        // length and order.
        for (std::size_t button = 0; button < selectedTools.size(); ++button)
            SetField(L, SelectionFields[button], selectedTools[button]);
        SetField(L, "brushx", brushRadius.X);
        SetField(L, "brushy", brushRadius.Y);
    });
}

void LuaScriptInterface::HandleBrushChange(int /*brushIndex*/, ui::Point radius) {
    brushRadius = radius;
}

void LuaScriptInterface::HandleToolSelection(int selection, const Tool& tool) {
    // Only 0 to 2 have a slot; a selection of 3 changes nothing here.
    if (selection >= 0 && selection < std::ssize(selectedTools))
        selectedTools[selection] = tool.GetIdentifier();
}

bool LuaScriptInterface::HandleMouseMove(ui::Point at, ui::Point /*delta*/) {
    // Moves are not offered to handlers, only remembered for the held event and the legacy table.
    mouse = at;
    return true;
}

bool LuaScriptInterface::HandleMouseDown(ui::Point at, int button) {
    heldButton = ScriptButton(button);
    return LuaMouseEvent(at, heldButton, Press);
}

bool LuaScriptInterface::HandleMouseUp(ui::Point at, int button) {
    // Cleared before the handlers run, so the next frame sends no held event, whatever they
    // answer.
    heldButton = 0;
    return LuaMouseEvent(at, ScriptButton(button), Release);
}

bool LuaScriptInterface::HandleMouseWheel(ui::Point at, int delta) {
    return LuaMouseEvent(at, heldButton, Wheel, delta);
}

bool LuaScriptInterface::HandleKeyDown(const ui::KeyEvent& event) {
    return LuaKeyEvent(event.key, ui::WindowManager::Instance().GetDesktop().keyModifiers(), Press);
}

bool LuaScriptInterface::HandleKeyUp(const ui::KeyEvent& event) {
    return LuaKeyEvent(event.key, ModifiersOf(event), Release);
}

int LuaScriptInterface::RunCommand(const std::string& line) {
    if (line.starts_with('!')) {
        const int status = legacyInterpreter.RunCommand(line.substr(1));
        lastErrorText = legacyInterpreter.LastErrorText();
        return status;
    }

    lastErrorText.clear();
    lua_State* L = context->state;
    const StackGuard guard(L);
    // Earlier unfinished lines are joined by line breaks: "for i = 1, 2 do", "print(i)" and "end"
    // become one chunk on the third call.
    pendingConsoleText += (pendingConsoleText.empty() ? "" : "\n") + line;
    if (!CompilePendingText())
        return -1;

    Watchdog::ResetClock();
    // Set only around the call, so that Print sends output to the answer here and to the log at
    // other times. ProtectedCall returns on a script error, which lets the flag be reset.
    capturePrint = true;
    const CallResult result = ProtectedCall(L, 0, LUA_MULTRET);
    capturePrint = false;
    // Whatever lies above the guard's height was returned by the chunk. It follows the printed
    // text: print("a") return 5 answers "a; 5".
    if (!result)
        lastErrorText = LuaValueToString(L, -1);
    else if (const std::string values = JoinValues(L, guard.Top() + 1); !values.empty())
        AddToAnswer(values);
    return result.status;
}

std::string LuaScriptInterface::HighlightCommand(const std::string& line) {
    if (!line.starts_with('!'))
        return line;
    return legacyInterpreter.HighlightCommand(line.substr(1)).insert(0, 1, '!');
}

/// Pushes the function, trying the text as an expression first; or else leaves the answer.
bool LuaScriptInterface::CompilePendingText() {
    lua_State* L = context->state;
    // The pending text is emptied at once and put back only if the chunk is unfinished, so a
    // finished or faulty chunk does not run into the next line.
    std::string text = std::exchange(pendingConsoleText, {});
    // "2 + 3" compiles as "return 2 + 3" and so shows its value. "x = 5" fails that way, its error
    // message is popped, and it is then compiled as it stands.
    if (CompileConsoleChunk(L, "return " + text))
        return true;
    lua_pop(L, 1);
    if (CompileConsoleChunk(L, text))
        return true;

    lastErrorText = LuaValueToString(L, -1);
    // Lua names '<eof>' in a syntax error when the text ended too early, which means that more
    // lines could still complete it.
    if (lastErrorText.find("near '<eof>'") != std::string::npos) {
        lastErrorText = "...";
        pendingConsoleText = std::move(text);
    }
    return false;
}

void LuaScriptInterface::Print(const std::string& text) {
    if (capturePrint)
        AddToAnswer(text);
    else
        AppendLog(text);
}

void LuaScriptInterface::AddToAnswer(const std::string& text) {
    lastErrorText += (lastErrorText.empty() ? "" : "; ") + text;
}
