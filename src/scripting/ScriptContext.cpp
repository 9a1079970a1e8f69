/*
 * Opens the Lua state, makes this object the one that `Context()` returns, and connects the
 * element bridges. Teardown disconnects the bridges before it closes the state.
 */
#include "scripting/ScriptContext.h"

#include "behaviour/VirtualMachine.h"
#include "game/GameModel.h"
#include "interface/WindowManager.h"
#include "scripting/ElementBridges.h"

#include <new>

namespace script {

ScriptContext::ScriptContext(LuaScriptInterface& owner, GameController& gameController,
                             GameModel& gameModel)
    : interface(owner),
      controller(gameController),
      model(gameModel),
      simulation(gameModel.GetSimulation()),
      renderer(gameModel.GetRenderer()),
      graphics(ui::WindowManager::Instance().GetGraphics()),
      state(luaL_newstate()) {
    if (!state)
        throw std::bad_alloc();
    current = this;
    ConnectElementBridges();
}

ScriptContext::~ScriptContext() {
    DisconnectElementBridges();
    lua_close(state);
    // Cleared last, because `lua_close` runs finalisers and those may still call `Context()`.
    current = nullptr;
}

} // namespace script
