#pragma once

#include "scripting/Reference.h"
#include "scripting/ScriptObject.h"
#include "scripting/Watchdog.h"
#include "simulation/ElementIds.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

class GameController;
class GameModel;
class Graphics;
class LuaScriptInterface;
class Renderer;
class Simulation;
namespace pim {
class VirtualMachine;
}

namespace script {

/// The interpreter, what its functions work on, and what they remember between calls. There is one
/// at a time, on the main thread.
class ScriptContext {
public:
    ScriptContext(LuaScriptInterface& owner, GameController& gameController, GameModel& gameModel);
    /// Runs the scripts' finalisers, while all the members are still there for them.
    ~ScriptContext();
    ScriptContext(const ScriptContext&) = delete;
    ScriptContext& operator=(const ScriptContext&) = delete;

    static bool IsOpen() { return current != nullptr; }

    LuaScriptInterface& interface;
    GameController& controller;
    GameModel& model;
    Simulation& simulation;
    Renderer& renderer;
    Graphics& graphics;

    /// The main thread of Lua. A script function's own state may be a coroutine's: never keep that.
    lua_State* const state;
    Watchdog watchdog;

    // The tables that get fresh fields every frame, whatever became of their global names.
    Reference simulationTable;
    Reference legacyTable;

    // By element id; see ElementBridges.h.
    std::array<Reference, PT_NUM> updateFunctions;
    std::array<Reference, PT_NUM> graphicsFunctions;

    /// Every program that was loaded: a script may hold any of them, by its address.
    std::vector<std::unique_ptr<pim::VirtualMachine>> machines;
    std::array<pim::VirtualMachine*, PT_NUM> elementPrograms{}; ///< by element id

    /// The scripts' windows and widgets, by the address of their userdata.
    std::unordered_map<const void*, std::unique_ptr<ScriptObject>> objects;

    Reference particleProxy;      ///< what `tml.parts` gives
    int proxyIndex = 0;           ///< the particle that it stands for
    int partIterator = 0;         ///< of `tml.next_getPartIndex`
    bool shortcutsEnabled = true; ///< whether keys reach the game screen
    int screenshotCount = 0;      ///< of `tml.screenshot`

private:
    friend ScriptContext& Context();
    static inline ScriptContext* current = nullptr;
};

inline ScriptContext& Context() {
    return *ScriptContext::current;
}

} // namespace script
