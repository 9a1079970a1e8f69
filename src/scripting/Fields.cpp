/*
 * Moves values between the Lua stack and the fields of particles and elements, with a descriptor
 * to say where a field lies and of what kind it is. It also holds the lookups that script
 * functions share: map entries, live particles, and elements or walls named by an argument. Bad
 * arguments end in Raise, while a missing particle is reported as null or -1.
 */
#include "scripting/Fields.h"

#include "scripting/Binding.h"
#include "scripting/LuaScriptInterface.h"
#include "scripting/ScriptContext.h"
#include "simulation/Simulation.h"

#include <algorithm>

namespace script {

int PushField(lua_State* L, const FieldDescriptor& field, const Particle& particle) {
    return Push(L, field.Get(particle));
}

int PushField(lua_State* L, const FieldDescriptor& field, Element& element) {
    if (field.kind == FieldKind::String)
        return Push(L, field.Text(element));
    return Push(L, field.Get(element));
}

void StoreField(lua_State* L, const FieldDescriptor& field, Particle& particle, double value) {
    // Checked before the slot is looked at, so a type such as -1 raises an error even for a free
    // slot.
    if (field.offset == offsetof(Particle, type) && !IsElementSlot(ToInt(value)))
        RaiseUnknownElement(L, ToInt(value));
    if (particle.type != PT_NONE)
        field.Set(particle, value);
}

void StoreField(lua_State* L, const FieldDescriptor& field, Element& element, int index) {
    if (field.kind != FieldKind::String)
        field.Set(element, lua_tonumber(L, index));
    else if (const char* text = lua_tostring(L, index))
        field.Text(element) = text;
}

// The cell must lie within the field, as it indexes both maps directly.
MapEntry EntryAt(ui::Point cell) {
    const Simulation& sim = Context().simulation;
    const MapEntry ordinary = sim.pmap[cell.Y][cell.X];
    return ordinary ? ordinary : sim.energyMap[cell.Y][cell.X];
}

Particle* LiveParticle(int index) {
    if (!IsSlot(index))
        return nullptr;
    Particle& particle = Context().simulation.parts[index];
    return particle.type != PT_NONE ? &particle : nullptr;
}

int NextLiveParticle(int index) {
    const Simulation& sim = Context().simulation;
    // Any negative index starts the search at slot 0, so a loop can begin with -1 and pass each
    // result back in.
    for (int next = std::max(index + 1, 0); next <= sim.lastActiveIndex; ++next) {
        if (sim.parts[next].type != PT_NONE)
            return next;
    }
    return -1;
}

void RaiseUnknownElement(lua_State* L, int type) {
    Raise(L, "Unrecognised element number '%d'", type);
}

int OptElementName(lua_State* L, int argument) {
    const char* name = luaL_optstring(L, argument, "dust");
    const int id = Context().interface.FindElementByName(name);
    if (id == -1)
        Raise(L, "Unrecognised element '%s'", name);
    return id;
}

int OptWall(lua_State* L, int argument, int fallback) {
    const int wall = OptInt(L, argument, fallback);
    // The fallback goes through the same test as a given argument.
    if (wall < 0 || wall >= WallTypeCount)
        Raise(L, "Unrecognised wall id '%d'", wall);
    return wall;
}

} // namespace script
