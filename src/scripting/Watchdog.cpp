#include "scripting/Watchdog.h"

#include "dialogs/Prompts.h"
#include "interface/WindowManager.h"
#include "scripting/ScriptContext.h"

#include <chrono>
#include <ctime>

namespace script {
namespace {

constexpr int InstructionsPerHook = 200;
constexpr std::clock_t Patience = 3 * CLOCKS_PER_SEC;
constexpr int MillisecondsPerLook = 10;

} // namespace

void Watchdog::Watch(lua_State* L) {
    lua_sethook(L, LuaTimeoutHook, LUA_MASKCOUNT, InstructionsPerHook);
}

void Watchdog::ResetClock() {
    ui::WindowManager::Instance().SetLastTick(std::clock());
}

bool Watchdog::TakeStop(lua_State* L) {
    if (!stopping) [[likely]]
        return false;
    stopping = false;
    Watch(L);
    return true;
}

void Watchdog::LuaTimeoutHook(lua_State* L, lua_Debug* /*event*/) {
    Watchdog& self = Context().watchdog;
    if (!self.stopping && !self.asking && self.IsOverdue())
        self.AskPlayer();
    if (!self.stopping)
        return;
    // From here on every instruction fails, so that no `pcall` can keep the script going.
    for (lua_State* thread : {L, Context().state})
        lua_sethook(thread, LuaTimeoutHook, LUA_MASKCOUNT, 1);
    lua_pushstring(L, StopMessage);
    lua_error(L);
}

/// The processor's clock takes a system call, which would cost more than the instructions between
/// two hooks; the wall clock does not.
bool Watchdog::IsOverdue() {
    const std::int64_t now =
        std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    if (now < nextLook)
        return false;
    nextLook = now + MillisecondsPerLook;
    return std::clock() - ui::WindowManager::Instance().GetLastTick() > Patience;
}

void Watchdog::AskPlayer() {
    asking = true;
    const bool confirmed = ConfirmPrompt::Blocking(
        "Script not responding",
        "The Lua script may have stopped responding. There might be an infinite loop. "
        "Press \"Stop\" to stop it",
        "Stop");
    asking = false;
    stopping = confirmed || !ui::WindowManager::Instance().IsRunning();
    ResetClock();
}

} // namespace script
