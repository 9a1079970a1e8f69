#pragma once

#include <cstdint>

struct lua_State;
struct lua_Debug;

namespace script {

/// Offers to stop a script that has kept the processor for three seconds since the last frame.
class Watchdog {
public:
    static constexpr const char* StopMessage = "Error: Script not responding";

    /// Coroutines made from then on are watched as well.
    static void Watch(lua_State* L);
    /// Grants a fresh three seconds.
    static void ResetClock();

    /// For the end of each call into a script: whether the player stopped it. Scripts can run
    /// again afterwards.
    bool TakeStop(lua_State* L);

private:
    static void LuaTimeoutHook(lua_State* L, lua_Debug* event);
    bool IsOverdue();
    void AskPlayer();

    std::int64_t nextLook = 0; ///< milliseconds
    bool asking = false;
    bool stopping = false;
};

} // namespace script
