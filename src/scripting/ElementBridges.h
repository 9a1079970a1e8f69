// Scripts in the place of an element's update and graphics functions.
#pragma once

#include "scripting/Reference.h"
#include "simulation/Simulation.h"

namespace script {

/// Lets the simulation and the renderer call the functions that are set below.
void ConnectElementBridges();
void DisconnectElementBridges();

// An empty reference takes the element's script away.
void SetScriptUpdate(int element, Reference function,
                     ScriptUpdateMode mode = ScriptUpdateMode::After);
void SetScriptGraphics(int element, Reference function);

} // namespace script
