// The tables of the script API. The interpreter opens them in this order, and each may leave
// values on the stack.
#pragma once

struct lua_State;

namespace script {

/// Lua's own, `bit` and `socket`.
void OpenLibraries(lua_State* L);

} // namespace script
