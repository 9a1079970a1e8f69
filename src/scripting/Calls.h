// The ways from the program into scripts. No error of a script gets past them.
#pragma once

#include "scripting/Binding.h"
#include "scripting/ScriptContext.h"

namespace script {

struct CallResult {
    int status = 0;       ///< as `lua_pcall` gives it
    bool stopped = false; ///< by the player, through the watchdog

    explicit operator bool() const { return status == 0; }
};

/// Calls the function that lies under its arguments on the stack. Leaves the results there, or else
/// the error value.
CallResult ProtectedCall(lua_State* L, int arguments, int results);
/// The same, but an error goes to the console log and leaves nothing.
CallResult LoggedCall(lua_State* L, int arguments, int results);

/// Calls a script's callback, if there is one, with anything that `Push` takes. One that the player
/// has to stop is dropped.
template <typename... Arguments>
void Notify(Reference& callback, const Arguments&... arguments) {
    if (!callback || !ScriptContext::IsOpen())
        return;
    lua_State* L = Context().state;
    if (!lua_checkstack(L, LUA_MINSTACK))
        return;
    Push(L, callback, arguments...);
    if (LoggedCall(L, sizeof...(arguments), 0).stopped)
        callback = {};
}

} // namespace script
