/*
 * Lets tests run Lua in a game and lets that Lua play the user. The constructor points a shared
 * driver at the fixture's simulated user and sets the factory for the interpreter, which adds the
 * "user" table and runs checks.lua before any test code. Run and RunFile turn a Lua error into a
 * test failure, whereas Console hands it back as text. They all go through Context(), so a game
 * must have been started first.
 */
#include "scripting/ScriptedGame.h"

#include "scripting/Calls.h"
#include "scripting/LuaScriptInterface.h"

using namespace script;

namespace {

const std::string ScriptFolder = VEXEL_SOURCE_FOLDER "/tests/scripting/";

// The Lua functions below capture nothing and reach the user through this pointer, which belongs
// to the fixture constructed last.
Driver* driver = nullptr;

constexpr Function UserFunctions[] = {
    {"frames", [](lua_State* L) { return driver->Frames(OptInt(L, 1, 1)), 0; }},
    {"moveTo", [](lua_State* L) { return driver->MoveTo(OptPoint(L, 1)), 0; }},
    {"mouseDown", [](lua_State* L) { return driver->MouseDown(OptInt(L, 1, 1)), 0; }},
    {"mouseUp", [](lua_State* L) { return driver->MouseUp(OptInt(L, 1, 1)), 0; }},
    {"click", [](lua_State* L) { return driver->Click(OptPoint(L, 1), OptInt(L, 3, 1)), 0; }},
    {"wheel", [](lua_State* L) { return driver->Wheel(OptPoint(L, 1), OptInt(L, 3)), 0; }},
    {"press", [](lua_State* L) { return driver->Press(CheckInt(L, 1), OptInt(L, 2)), 0; }},
    {"type", [](lua_State* L) { return driver->Type(CheckText(L, 1)), 0; }},
    {"shows", [](lua_State* L) { return Push(L, driver->Shows(CheckText(L, 1))); }},
    {"pixel", [](lua_State* L) { return Push(L, driver->PixelAt(OptPoint(L, 1))); }},
    {"lastLog",
     [](lua_State* L) {
         const auto& log = Context().model.ConsoleLog();
         return log.empty() ? Push(L, nullptr) : Push(L, log.front());
     }},
    // Moves the start of the watchdog's patience into the past by that many seconds.
    {"waited",
     [](lua_State* L) {
         driver->manager.SetLastTick(std::clock() - CheckInt(L, 1) * CLOCKS_PER_SEC);
         return 0;
     }},
};

/// `loadStatus` is that of the load which has just pushed the chunk.
void RunLoaded(lua_State* L, int loadStatus) {
    // Time spent before this chunk must not count against the watchdog's patience.
    Watchdog::ResetClock();
    if (loadStatus == 0 && ProtectedCall(L, 0, 0))
        return;
    // A failed load and a failed call both leave their message on top of the stack, so one path
    // reports and pops it.
    ADD_FAILURE() << LuaValueToString(L, -1);
    lua_pop(L, 1);
}

} // namespace

ScriptedGame::ScriptedGame() {
    driver = &user;
    interpreter = [this](GameController& controller, GameModel& model) {
        // This comes first because the lines below take the Lua state from the context.
        auto made = LuaScriptInterface::Make(controller, model);
        lua_State* L = Context().state;
        const StackGuard guard(L);
        NewNamespace(L, "user");
        SetFunctions(L, UserFunctions);
        RunFile("checks.lua");
        return made;
    };
}

void ScriptedGame::Run(const std::string& code) {
    lua_State* L = Context().state;
    // The "=" makes Lua use the name as it is, so errors begin with "test:" and the line.
    RunLoaded(L, luaL_loadbuffer(L, code.data(), code.size(), "=test"));
}

void ScriptedGame::RunFile(const std::string& name) {
    lua_State* L = Context().state;
    RunLoaded(L, luaL_loadfile(L, (ScriptFolder + name).c_str()));
}

std::string ScriptedGame::Console(const std::string& line) {
    Interpreter().RunCommand(line);
    return Interpreter().LastErrorText();
}

std::vector<std::string> ScriptedGame::Log() {
    // The model keeps the newest entry first; tests get the oldest first.
    return {Model().ConsoleLog().rbegin(), Model().ConsoleLog().rend()};
}

CommandInterface& ScriptedGame::Interpreter() {
    return Context().interface;
}
