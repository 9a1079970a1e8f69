#include "scripting/Calls.h"

#include "game/GameModel.h"

namespace script {

CallResult ProtectedCall(lua_State* L, int arguments, int results) {
    const int base = lua_gettop(L) - arguments - 1;
    const int status = lua_pcall(L, arguments, results, 0);
    // What the script changed in the element table shows in the menus before the program goes on.
    Context().model.CatchUpMenus();
    if (!Context().watchdog.TakeStop(Context().state)) [[likely]]
        return {.status = status};
    // On its way out the error may have been caught, or given a position.
    lua_settop(L, base);
    Push(L, Watchdog::StopMessage);
    return {.status = LUA_ERRRUN, .stopped = true};
}

CallResult LoggedCall(lua_State* L, int arguments, int results) {
    const CallResult result = ProtectedCall(L, arguments, results);
    if (!result) {
        Context().model.AppendLog(LuaValueToString(L, -1));
        lua_pop(L, 1);
    }
    return result;
}

} // namespace script
