/*
 * Anchors a stack value in the registry, and releases its slot only while the interpreter is still
 * open.
 */
#include "scripting/Reference.h"

#include "scripting/ScriptContext.h"

namespace script {

Reference::Reference(lua_State* L, int index) {
    lua_pushvalue(L, index);
    // Pops the copy; for nil it returns LUA_REFNIL.
    id = luaL_ref(L, LUA_REGISTRYINDEX);
}

Reference::~Reference() {
    if (*this && ScriptContext::IsOpen())
        luaL_unref(Context().state, LUA_REGISTRYINDEX, id);
}

} // namespace script
