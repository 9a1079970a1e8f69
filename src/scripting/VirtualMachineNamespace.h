// How compiled programs get from scripts to the elements that run them.
#pragma once

struct lua_State;

namespace script {

/// Makes the value at `index` the update function of an element. Raises an error unless it came
/// from `loadProgram`.
void AttachProgram(lua_State* L, int index, int element);

} // namespace script
