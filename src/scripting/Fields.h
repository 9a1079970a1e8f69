// How particles, elements and their described fields cross between scripts and the simulation.
#pragma once

#include "simulation/ElementIds.h"
#include "simulation/FieldDescriptor.h"
#include "simulation/Particle.h"
#include "util/Point.h"

struct lua_State;

namespace script {

// Each gives 1, the number of values pushed.
int PushField(lua_State* L, const FieldDescriptor& field, const Particle& particle);
int PushField(lua_State* L, const FieldDescriptor& field, Element& element);

/// Raises an error for a type outside 0..255, and leaves a free slot as it is.
void StoreField(lua_State* L, const FieldDescriptor& field, Particle& particle, double value);
/// Stores the value at that place of the stack. A number field takes what is no number for 0, and
/// a text field ignores what has no text.
void StoreField(lua_State* L, const FieldDescriptor& field, Element& element, int index);

constexpr bool IsSlot(int index) {
    return index >= 0 && index < MaxParticles;
}
/// Unlike `IsElementId`, this admits NONE.
constexpr bool IsElementSlot(int id) {
    return id >= 0 && id < PT_NUM;
}

/// Of a cell of the field: the ordinary one, or else the energy map's.
MapEntry EntryAt(ui::Point cell);
/// Null unless the index names a slot that holds a particle.
Particle* LiveParticle(int index);
/// The first live particle after that index, or -1.
int NextLiveParticle(int index);

[[noreturn]] void RaiseUnknownElement(lua_State* L, int type);
/// The id of the element that the argument names, which is DUST when it is left out.
int OptElementName(lua_State* L, int argument);
int OptWall(lua_State* L, int argument, int fallback);

} // namespace script
