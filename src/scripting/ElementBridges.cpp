/*
 * Puts script functions in the place of an element's update and graphics functions. The setters
 * store a reference per element, together with the mode or flag that tells the simulation or the
 * renderer about it. The two bridges then fetch that reference by the particle's type, call it
 * through LoggedCall and read its results off the stack. A function that the player has to stop is
 * taken away again, so it is not called for the next particle.
 */
#include "scripting/ElementBridges.h"

#include "renderer/Renderer.h"
#include "scripting/Calls.h"
#include "simulation/UpdateContext.h"

namespace script {
namespace {

/// Only the boolean true ends the particle's turn.
int LuaElementUpdate(UpdateContext& self) {
    const int type = self.part.type;
    if (!IsElementId(type) || !Context().updateFunctions[type])
        return 0;
    lua_State* L = Context().state;
    const StackGuard guard(L);
    Push(L, Context().updateFunctions[type]);
    const int arguments =
        Push(L, self.index, self.x, self.y, self.emptyNeighbours, self.otherNeighbours);
    const CallResult result = LoggedCall(L, arguments, 1);
    if (result.stopped)
        SetScriptUpdate(type, {});
    // A failed call leaves no value, so the result is tested before the stack is read.
    return result && lua_isboolean(L, -1) && lua_toboolean(L, -1);
}

/// The function gives a cache flag, which is ignored, the pixel mode and eight channels. Where it
/// gives no number, the look stays as it is.
void LuaElementGraphics(const PlacedParticle& placed, Look& look) {
    const int type = placed.part.type;
    lua_State* L = Context().state;
    const StackGuard guard(L);
    Push(L, Context().graphicsFunctions[type]);
    const int arguments = Push(L, placed.index, look.colour.R, look.colour.G, look.colour.B);

    const std::array channels{&look.colour.A, &look.colour.R, &look.colour.G, &look.colour.B,
                              &look.fire.A,   &look.fire.R,   &look.fire.G,   &look.fire.B};
    const CallResult result = LoggedCall(L, arguments, 2 + std::ssize(channels));
    if (result.stopped)
        SetScriptGraphics(type, {});
    if (!result)
        return;

    // The results start at Top() + 1 with the ignored flag. The pixel mode is therefore at Top() +
    // 2, and the channels follow from Top() + 3 to Top() + 10.
    int index = guard.Top() + 2;
    if (lua_isnumber(L, index))
        look.pixelMode = static_cast<int>(ReadWord(L, index));
    for (int* channel : channels) {
        if (lua_isnumber(L, ++index))
            *channel = ReadInt(L, index);
    }
}

} // namespace

void ConnectElementBridges() {
    Context().simulation.scriptUpdate = LuaElementUpdate;
    Context().renderer.scriptGraphics = LuaElementGraphics;
}

void DisconnectElementBridges() {
    Context().simulation.scriptUpdate = nullptr;
    Context().renderer.scriptGraphics = nullptr;
}

void SetScriptUpdate(int element, Reference function, ScriptUpdateMode mode) {
    // Tests the reference before the move below empties it.
    Context().simulation.scriptUpdateModes[element] = function ? mode : ScriptUpdateMode::None;
    Context().updateFunctions[element] = std::move(function);
}

void SetScriptGraphics(int element, Reference function) {
    Context().renderer.scriptedElements[element] = static_cast<bool>(function);
    // A look cached under the former function must not outlive it.
    Context().renderer.graphicsCache[element].reset();
    Context().graphicsFunctions[element] = std::move(function);
}

} // namespace script
