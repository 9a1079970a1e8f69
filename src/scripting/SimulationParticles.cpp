// `simulation`: finding, making and changing single particles.
#include "scripting/Binding.h"
#include "scripting/Fields.h"
#include "scripting/Namespaces.h"
#include "scripting/ScriptContext.h"
#include "simulation/Simulation.h"
#include "simulation/Walks.h"

#include <new>

namespace script {
namespace {

/// The cells of the field within a radius.
Area CellsAround(ui::Point centre, ui::Point radius) {
    // Cuts the square down to the field, with both edges inclusive. If the centre is so far
    // outside that nothing overlaps, left ends up beyond right, or top beyond bottom, and the
    // callers' loops visit nothing.
    const Area box = Area::Around(centre, radius);
    return {std::max(box.left, AllCells.left), std::max(box.top, AllCells.top),
            std::min(box.right, AllCells.right), std::min(box.bottom, AllCells.bottom)};
}

/// An empty cell gives 0, as does particle 0.
int PartID(lua_State* L) {
    const int x = ReadInt(L, 1);
    const int y = ReadInt(L, 2);
    return InField(x, y) ? Push(L, EntryAt({x, y}).Index()) : Push(L, nullptr);
}

int PartNeighbours(lua_State* L) {
    const ui::Point centre{ReadInt(L, 1), ReadInt(L, 2)};
    const int radius = ReadInt(L, 3);
    // The type filter applies only if a fourth argument was passed; otherwise the value read on
    // the next line is ignored.
    const bool anyType = lua_gettop(L) < 4;
    const int type = ReadInt(L, 4);

    lua_newtable(L);
    // Keys start at 0, so in Lua `ipairs` and `#` miss the first entry; scripts have to start from
    // index 0 themselves.
    int key = 0;
    const Area cells = CellsAround(centre, {radius, radius});
    for (int x = cells.left; x <= cells.right; ++x) {
        for (int y = cells.top; y <= cells.bottom; ++y) {
            // The map has one entry per cell, so where particles share a cell only the one in the
            // map is listed.
            const MapEntry entry = Context().simulation.pmap[y][x];
            if (entry && ui::Point{x, y} != centre && (anyType || entry.Type() == type)) {
                Push(L, entry.Index());
                // `lua_rawseti` pops the index just pushed, leaving the table on top again for the
                // next round.
                lua_rawseti(L, -2, key++);
            }
        }
    }
    return 1;
}

int PartChangeType(lua_State* L) {
    const int index = ReadInt(L, 1);
    // Does nothing for an index without a live particle. The change is made at the particle's own
    // cell, so the script passes no coordinates.
    if (const Particle* part = LiveParticle(index))
        Context().simulation.PartChangeType(index, part->CellX(), part->CellY(), ReadInt(L, 2));
    return 0;
}

int PartCreate(lua_State* L) {
    const int index = ReadInt(L, 1);
    // The lower bound is `CREATE_FORCED` and not 0, so that the special values `PartCreate`
    // accepts in place of an index get through. Anything outside the range gives -1.
    if (index < CREATE_FORCED || index >= MaxParticles)
        return Push(L, -1);
    Simulation& sim = Context().simulation;
    return Push(L, sim.PartCreate(index, ReadInt(L, 2), ReadInt(L, 3), ReadInt(L, 4)));
}

/// By its row or its name.
const FieldDescriptor& CheckParticleField(lua_State* L, int argument) {
    const std::span<const FieldDescriptor> fields = Particle::DescribeFields();
    // Tests the actual type, not whether the value converts, so the string "3" is looked up as a
    // name and not used as row 3.
    if (lua_type(L, argument) == LUA_TNUMBER) {
        const int row = ReadInt(L, argument);
        if (row < 0 || row >= std::ssize(fields))
            Raise(L, "Invalid field ID (%d)", row);
        return fields[row];
    }
    if (lua_type(L, argument) != LUA_TSTRING)
        Raise(L, "Field ID must be an name (string) or identifier (integer)");
    const char* name = lua_tostring(L, argument);
    const FieldDescriptor* field = FindField(fields, name);
    if (!field)
        Raise(L, "Unknown field (%s)", name);
    return *field;
}

// Three arguments write and any other count reads. The particle is looked up before the field, so
// a wrong field name raises no error when the particle is not live.
int PartProperty(lua_State* L) {
    const bool writes = lua_gettop(L) == 3;
    Particle* part = LiveParticle(ReadInt(L, 1));
    if (!part)
        return writes ? Push(L, nullptr) : 0;
    const FieldDescriptor& field = CheckParticleField(L, 2);
    if (!writes)
        return PushField(L, field, *part);
    // `lua_tonumber` gives 0 for a value that is not a number, so such a write stores 0.
    StoreField(L, field, *part, lua_tonumber(L, 3));
    return 0;
}

int PartPosition(lua_State* L) {
    Particle* part = LiveParticle(ReadInt(L, 1));
    if (!part)
        return lua_gettop(L) == 1 ? Push(L, nullptr, nullptr) : 0;
    if (lua_gettop(L) != 3)
        return Push(L, part->x, part->y);
    part->x = static_cast<float>(lua_tonumber(L, 2));
    part->y = static_cast<float>(lua_tonumber(L, 3));
    return 0;
}

int PartKill(lua_State* L) {
    const int first = ReadInt(L, 1);
    // Two arguments are a cell's coordinates; otherwise the first is a particle's index, checked
    // to be a slot before it is used.
    if (lua_gettop(L) == 2)
        Context().simulation.DeleteAt(first, ReadInt(L, 2));
    else if (IsSlot(first))
        Context().simulation.PartKill(first);
    return 0;
}

/// The upvalue is the index that it gave last.
int NextPart(lua_State* L) {
    const int index = NextLiveParticle(ReadInt(L, Upvalue(1)));
    // Returning no value gives the Lua `for` loop nil, which ends it.
    if (index < 0)
        return 0;
    // Pushed twice on purpose: `lua_replace` pops the first copy into the upvalue, and the second
    // is the result.
    Push(L, index);
    lua_replace(L, Upvalue(1));
    return Push(L, index);
}

int Parts(lua_State* L) {
    // `Push` leaves -1 on the stack and returns 1, which serves as the number of upvalues.
    // Starting from -1 makes the search begin at particle 0.
    PushFunction(L, NextPart, Push(L, -1));
    return 1;
}

int Pmap(lua_State* L) {
    const int x = CheckInt(L, 1);
    const int y = CheckInt(L, 2);
    if (!InField(x, y))
        Raise(L, "coordinates out of range (%d,%d)", x, y);
    const MapEntry entry = Context().simulation.pmap[y][x];
    // An empty cell gives no value, so unlike with `partID` it can be told apart from particle 0.
    return entry ? Push(L, entry.Index()) : 0;
}

/// The upvalue of `NextNeighbour`.
struct NeighbourScan {
    ui::Point centre;
    Area cells;
    ui::Point next;
};

int NextNeighbour(lua_State* L) {
    // These names refer into the userdata, so advancing `next` is what carries the position over
    // to the following call.
    auto& [centre, cells, next] = *static_cast<NeighbourScan*>(lua_touserdata(L, Upvalue(1)));
    // Goes row by row. Returning from inside skips the loop's step, so the next call resumes in
    // the same row at the already advanced X; only when a row is used up does the step move to the
    // left edge of the row below. The test on left and right stops an area without columns at
    // once.
    for (; next.Y <= cells.bottom && cells.left <= cells.right; next = {cells.left, next.Y + 1}) {
        while (next.X <= cells.right) {
            const ui::Point cell{next.X++, next.Y};
            const MapEntry entry = Context().simulation.pmap[cell.Y][cell.X];
            if (entry && cell != centre)
                return Push(L, entry.Index(), cell.X, cell.Y);
        }
    }
    return 0;
}

int Neighbours(lua_State* L) {
    const ui::Point centre{CheckInt(L, 1), CheckInt(L, 2)};
    const Area cells = CellsAround(centre, OptPoint(L, 3, {2, 2}));
    // The userdata gets no metatable here, so Lua frees it without running a destructor;
    // `NeighbourScan` must keep to members that need none.
    new (lua_newuserdata(L, sizeof(NeighbourScan)))
        NeighbourScan{centre, cells, {cells.left, cells.top}};
    PushFunction(L, NextNeighbour, 1);
    return 1;
}

int ElementCount(lua_State* L) {
    const int id = OptInt(L, 1);
    if (!IsElementSlot(id))
        Raise(L, "Invalid element ID (%d)", id);
    return Push(L, Context().simulation.elementCount[id]);
}

int ResetTemp(lua_State* L) {
    const bool onlyConductors = OptInt(L, 1) != 0;
    Simulation& sim = Context().simulation;
    for (int index = NextLiveParticle(-1); index >= 0; index = NextLiveParticle(index)) {
        const Element& element = sim.ElementOf(sim.parts[index].type);
        // With the flag set, particles whose element has a `HeatConduct` of 0 keep their
        // temperature.
        if (!onlyConductors || element.HeatConduct != 0)
            sim.parts[index].temp = element.Temperature;
    }
    return 0;
}

constexpr Function Functions[] = {
    {"partID", PartID},
    {"partNeighbours", PartNeighbours},
    {"partNeighbors", PartNeighbours},
    {"partChangeType", PartChangeType},
    {"partCreate", PartCreate},
    {"partProperty", PartProperty},
    {"partPosition", PartPosition},
    {"partKill", PartKill},
    {"parts", Parts},
    {"pmap", Pmap},
    {"neighbours", Neighbours},
    {"neighbors", Neighbours},
    {"elementCount", ElementCount},
    {"resetTemp", ResetTemp},
};

} // namespace

void AddParticleFunctions(lua_State* L) {
    SetFunctions(L, Functions);
}

} // namespace script
