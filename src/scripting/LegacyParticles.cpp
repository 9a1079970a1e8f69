// `tml`: its functions on particles, and `tml.parts`.
#include "scripting/BlockRectangle.h"
#include "scripting/Fields.h"
#include "scripting/LuaScriptInterface.h"
#include "scripting/Namespaces.h"
#include "scripting/ScriptContext.h"
#include "simulation/Simulation.h"

#include <optional>

namespace script {
namespace {

/// Stands for a coordinate, an index or a size that the script left out.
constexpr int NotGiven = -1;

void CheckInField(lua_State* L, ui::Point cell) {
    if (!InField(cell.X, cell.Y))
        Raise(L, "Coordinates out of range (%d,%d)", cell.X, cell.Y);
}

// Gives the index back, so that the check can stand inside an expression.
int CheckSlot(lua_State* L, int index) {
    if (!IsSlot(index))
        Raise(L, "Invalid particle ID '%d'", index);
    return index;
}

/// A number or a name.
int OptEnabledElement(lua_State* L, int argument) {
    if (!lua_isnumber(L, argument))
        return OptElementName(L, argument);
    const int type = ReadInt(L, argument);
    if (!IsElementSlot(type) || !Context().simulation.elements[type].Enabled)
        RaiseUnknownElement(L, type);
    return type;
}

int Create(lua_State* L) {
    const ui::Point at = OptAbsolutePoint(L, 1);
    CheckInField(L, at);
    const int type = OptEnabledElement(L, 3);
    return Push(L, Context().simulation.PartCreate(CREATE_CHECKED, at.X, at.Y, type));
}

// With one argument it is an index, with two a cell: delete(5) kills particle 5, and delete(5, 7)
// clears the cell (5, 7). A second argument of -1 counts as left out. An index that is no slot
// falls through both branches to the error.
int Delete(lua_State* L) {
    const int first = OptAbsolute(L, 1);
    const bool byIndex = OptInt(L, 2, NotGiven) == NotGiven;
    if (byIndex && IsSlot(first))
        Context().simulation.PartKill(first);
    else if (const int y = OptAbsolute(L, 2); !byIndex && InField(first, y))
        Context().simulation.DeleteAt(first, y);
    else
        Raise(L, "Invalid coordinates or particle ID");
    return 0;
}

/// Arguments 2 and 3 are a cell, or argument 2 is an index. -1 for an empty cell.
int OptParticleIndex(lua_State* L) {
    // The default for y tells the two forms apart: get_property(name, 12) makes the cell (12, -1)
    // and so means particle 12, while get_property(name, 12, 40) looks the cell up in the maps.
    const ui::Point cell = OptPoint(L, 2, {0, NotGiven});
    if (cell.Y == NotGiven)
        return CheckSlot(L, cell.X);
    CheckInField(L, cell);
    const MapEntry entry = EntryAt(cell);
    return entry ? entry.Index() : -1;
}

int GetProperty(lua_State* L) {
    const std::string_view name = luaL_optstring(L, 1, "");
    const int index = OptParticleIndex(L);
    const Particle* part = LiveParticle(index);
    // An empty cell has a type, PT_NONE, but no other property: asking for one raises the error
    // below.
    if (!part && name == "type")
        return Push(L, int{PT_NONE});
    if (part && name == "id")
        return Push(L, index);
    const FieldDescriptor* field = CommandInterface::FindParticleField(name);
    if (!part || !field)
        Raise(L, "Particle does not exist");
    return PushField(L, *field, *part);
}

/// What `set_property` writes, and to which element's particles.
class Assignment {
public:
    // Reads and checks the name, the value and the element before any particle is touched, so a
    // bad argument leaves the simulation as it was.
    explicit Assignment(lua_State* L) {
        const char* name = luaL_optstring(L, 1, "");
        field = CommandInterface::FindParticleField(name);
        if (!field)
            Raise(L, "Invalid property '%s'", name);
        // Only an argument after the value can be the filter. In set_property("type", "dust") the
        // name is the value; in set_property("temp", 300, "dust") it is the filter. Numbers are
        // ruled out separately, because lua_isstring accepts them.
        if (const int last = lua_gettop(L);
            last > 2 && lua_isstring(L, last) && !lua_isnumber(L, last))
            filter = OptElementName(L, last);
        // Names work as values for other fields too, such as `ctype`. For `type`, a number also
        // has to be that of an enabled element.
        const bool isElement = field->name == "type" || !lua_isnumber(L, 2);
        value = isElement ? OptEnabledElement(L, 2) : lua_tonumber(L, 2);
    }

    void ToParticle(Particle& part) const {
        if (Admits(part.type))
            field->Set(part, value);
    }

    // Writes to one particle at most. The one in pmap goes first; if that is missing or of the
    // wrong element, the one in energyMap gets its turn. The maps are indexed directly, so the
    // cell must lie in the field.
    void ToCell(ui::Point cell) const {
        Simulation& sim = Context().simulation;
        const MapEntry ordinary = sim.pmap[cell.Y][cell.X];
        const MapEntry entry = Admits(ordinary.Type()) ? ordinary : sim.energyMap[cell.Y][cell.X];
        if (Admits(entry.Type()))
            ToParticle(sim.parts[entry.Index()]);
    }

    // Goes through the particles rather than the maps, so that it also reaches those that share a
    // cell with others. A rectangle may stick out of the field, hence the second test.
    void ToCells(Area cells) const {
        for (int index = NextLiveParticle(-1); index >= 0; index = NextLiveParticle(index)) {
            Particle& part = Context().simulation.parts[index];
            if (cells.Contains(part.CellX(), part.CellY()) && InField(part.CellX(), part.CellY()))
                ToParticle(part);
        }
    }

private:
    // Without a filter the type is compared with itself. PT_NONE is refused either way, which
    // keeps ToCell from using the index of an empty map entry.
    bool Admits(int type) const { return type != PT_NONE && type == filter.value_or(type); }

    const FieldDescriptor* field = nullptr;
    std::optional<int> filter;
    double value = 0;
};

/// The name and the value may be followed by an index, a cell or a rectangle, and by an element.
int SetProperty(lua_State* L) {
    // A trailing element name is no number, so it is not mistaken for a coordinate: in
    // set_property("temp", 300, "dust") everything from argument 3 on is NotGiven.
    const auto number = [L](int argument) {
        return lua_isnumber(L, argument) ? OptAbsolute(L, argument) : NotGiven;
    };
    const ui::Point corner{number(3), number(4)};
    const ui::Point size{number(5), number(6)};
    const bool hasSize = size.X != NotGiven && size.Y != NotGiven;

    const Assignment assignment(L);
    // After the name and the value, nothing means all particles, (12) particle 12, (12, 40) that
    // cell, and (12, 40, 5, 5) a rectangle from there. A size of which just one half is given is
    // ignored.
    if (corner.X == NotGiven) {
        assignment.ToCells(AllCells);
    } else if (corner.Y == NotGiven && !hasSize) {
        // A slot of type PT_NONE is left as it is, without an error.
        assignment.ToParticle(Context().simulation.parts[CheckSlot(L, corner.X)]);
    } else {
        CheckInField(L, corner);
        if (hasSize)
            assignment.ToCells(RectangleAt(corner, size));
        else
            assignment.ToCell(corner);
    }
    return 0;
}

// Begins a walk: -1 stands before the first slot. Scripts then call `next_getPartIndex` until it
// gives false, and read each index with `getPartIndex`. The position is shared by all scripts.
int StartPartIndex(lua_State* /*L*/) {
    Context().partIterator = -1;
    return 0;
}

int NextPartIndex(lua_State* L) {
    const int index = NextLiveParticle(Context().partIterator);
    // At the end the position becomes 0 rather than -1, so another walk has to begin with
    // `start_getPartIndex`.
    Context().partIterator = std::max(index, 0);
    return Push(L, index >= 0);
}

int GetPartIndex(lua_State* L) {
    return Push(L, std::max(Context().partIterator, 0));
}

/// Despite its name, the highest index in use.
int GetNumOfParts(lua_State* L) {
    return Push(L, Context().simulation.lastActiveIndex);
}

// Turns each PT_SPRK particle back into the element that its ctype names, with its life at 0.
// Where ctype is no element there is nothing to turn back into, and the particle is killed.
int ResetSpark(lua_State* /*L*/) {
    Simulation& sim = Context().simulation;
    for (int index = NextLiveParticle(-1); index >= 0; index = NextLiveParticle(index)) {
        Particle& part = sim.parts[index];
        if (part.type != PT_SPRK)
            continue;
        if (IsElementId(part.ctype)) {
            part.type = part.ctype;
            part.life = 0;
        } else {
            sim.PartKill(index);
        }
    }
    return 0;
}

constexpr Function Functions[] = {
    {"create", Create},
    {"delete", Delete},
    {"get_property", GetProperty},
    {"set_property", SetProperty},
    {"start_getPartIndex", StartPartIndex},
    {"next_getPartIndex", NextPartIndex},
    {"getPartIndex", GetPartIndex},
    {"get_numOfParts", GetNumOfParts},
    {"reset_spark", ResetSpark},
};

// `tml.parts[i]` is always the same table, turned towards particle i, so that it costs nothing.

int AimProxy(lua_State* L) {
    // As there is one proxy, a script can't hold two particles: after a = tml.parts[1] and b =
    // tml.parts[2], both a and b show particle 2.
    const int index = OptInt(L, 2);
    if (!IsSlot(index))
        Raise(L, "array index out of bounds");
    Context().proxyIndex = index;
    return Push(L, Context().particleProxy);
}

// A stored entry would hide its index from AimProxy, since Lua asks the accessors only for keys
// that a table lacks.
int RefuseWrite(lua_State* L) {
    Raise(L, "table readonly");
}

const FieldDescriptor& CheckProxyField(lua_State* L) {
    // A key of another kind is no key of the proxy either.
    const FieldDescriptor* field = CommandInterface::FindParticleField(ReadText(L, 2));
    if (!field)
        Raise(L, "Invalid property");
    return *field;
}

// Relies on AimProxy, which lets only valid slots into proxyIndex.
Particle& ProxyTarget() {
    return Context().simulation.parts[Context().proxyIndex];
}

int ReadProxy(lua_State* L) {
    if (ReadText(L, 2) == "id")
        return Push(L, Context().proxyIndex);
    return PushField(L, CheckProxyField(L), ProxyTarget());
}

int WriteProxy(lua_State* L) {
    const FieldDescriptor& field = CheckProxyField(L);
    StoreField(L, field, ProxyTarget(), luaL_optnumber(L, 3, 0));
    return 0;
}

} // namespace

void AddLegacyParticleAccess(lua_State* L) {
    SetFunctions(L, Functions);

    lua_newtable(L);
    SetAccessors(L, ReadProxy, WriteProxy);
    // The reference keeps the proxy reachable once it is off the stack. The table itself stays
    // empty, so that each access goes through ReadProxy or WriteProxy.
    Context().particleProxy = Reference(L, -1);
    lua_pop(L, 1);

    lua_newtable(L);
    SetAccessors(L, AimProxy, RefuseWrite);
    lua_setfield(L, -2, "parts");
}

} // namespace script
