// Putting particles into the field and taking them out, over an area.
#include "simulation/FieldDescriptor.h"
#include "simulation/Simulation.h"
#include "simulation/Walks.h"

namespace {

constexpr Area LiveCells{BlockSize, BlockSize, FieldWidth - 1 - BlockSize,
                         FieldHeight - 1 - BlockSize};

/// What painting with one type and one set of flags does to each cell of the field.
class Paint {
public:
    Paint(Simulation& simulation, int paintedType, int paintFlags)
        : sim(simulation),
          type(paintedType),
          flags(paintFlags == PAINT_AS_SET ? sim.replaceFlags : paintFlags) {}

    /// False when a plain creation fails.
    bool Brushed(int x, int y) const {
        if (Replaces())
            sim.PlacePart(x, y, type, flags);
        else if (type == PT_NONE)
            sim.DeleteAt(x, y);
        else if (flags & PAINT_SPECIFIC_DELETE)
            DeleteIfChosen(x, y);
        else
            return sim.PlacePart(x, y, type, flags) == 0;
        return true;
    }

    /// Unlike a brush, boxes and floods never replace an energy particle that is alone in its cell.
    bool Filled(int x, int y) const { return (Replaces() && !sim.pmap[y][x]) || Brushed(x, y); }

private:
    bool Replaces() const { return flags & PAINT_REPLACE; }

    void DeleteIfChosen(int x, int y) const {
        const int chosen = sim.replaceElement;
        if (chosen == PT_NONE || chosen == sim.pmap[y][x].Type() ||
            chosen == sim.energyMap[y][x].Type())
            sim.DeleteAt(x, y);
    }

    Simulation& sim;
    int type;
    int flags;
};

/// An element is looked for in its own layer; NONE is a cell with both layers empty.
bool Holds(const Simulation& sim, int x, int y, int type) {
    if (type == PT_NONE)
        return !sim.pmap[y][x] && !sim.energyMap[y][x];
    const auto& layer = sim.elements[type].Has(TYPE_ENERGY) ? sim.energyMap : sim.pmap;
    return layer[y][x].Type() == type;
}

/// The ordinary layer comes first.
int TypeAt(const Simulation& sim, int x, int y) {
    return (sim.pmap[y][x] ? sim.pmap : sim.energyMap)[y][x].Type();
}

} // namespace

void Simulation::CreateParts(int x, int y, int type, const Brush* brush, int flags) {
    const Paint paint(*this, type, flags);
    WalkBrush(brush, {x, y}, [&](int i, int j) { paint.Brushed(i, j); });
}

void Simulation::CreateLine(int x1, int y1, int x2, int y2, int type, const Brush* brush,
                            int flags) {
    WalkStroke({x1, y1}, {x2, y2}, CornersFor(brush),
               [&](int x, int y) { CreateParts(x, y, type, brush, flags); });
}

void Simulation::CreateBox(int x1, int y1, int x2, int y2, int type, int flags) {
    const Paint paint(*this, type, flags);
    WalkBox(Area::Between(x1, y1, x2, y2), AllCells, [&](int x, int y) { paint.Filled(x, y); });
}

void Simulation::PartLine(int x1, int y1, int x2, int y2, int type) {
    WalkStroke({x1, y1}, {x2, y2}, Corners::Filled,
               [&](int x, int y) { PartCreate(CREATE_BY_BRUSH, x, y, type); });
}

int Simulation::FloodParts(int x, int y, int type, int matchType, int flags) {
    constexpr int Refused = 1;
    if (!InField(x, y) || matchType < MatchStart || matchType >= PT_NUM)
        return Refused;

    const int element = type & 0xFF;
    const bool erasing = element == PT_NONE;
    const Area limits = erasing ? AllCells : LiveCells;
    if (matchType == MatchStart) {
        if (!limits.Contains(x, y))
            return Refused;
        matchType = erasing ? TypeAt(*this, x, y) : PT_NONE;
        if (erasing && matchType == PT_NONE)
            FloodWalls(x, y, WL_NONE);
    }

    const auto admits = [&](int i, int j) {
        return Holds(*this, i, j, matchType) && (erasing || !WallBlocksType(i, j, element));
    };
    if (!admits(x, y))
        return Refused;

    const Paint paint(*this, type, flags);
    bool handledAny = false;
    Flood({x, y}, limits, admits, [&](int i, int j) { handledAny |= paint.Filled(i, j); });
    return handledAny;
}

bool Simulation::FloodProperty(int x, int y, const FieldDescriptor& field, double value) {
    const int type = InField(x, y) ? TypeAt(*this, x, y) : PT_NONE;
    if (type == PT_NONE)
        return false;

    const auto& layer = MapOf(type);
    const auto isBody = [&](int i, int j) { return layer[j][i].Type() == type; };
    constexpr Area Limits{LiveCells.left - 1, LiveCells.top, LiveCells.right + 1, LiveCells.bottom};
    Flood({x, y}, Limits, isBody, [&](int i, int j) {
        // A map can be a frame out of date: the start may sit in the other layer, and a slot may
        // have been freed.
        if (Particle& part = parts[layer[j][i].Index()]; isBody(i, j) && part.type != PT_NONE)
            field.Set(part, value);
    });
    return true;
}

void Simulation::ClearRect(int x, int y, int w, int h) {
    const Area area{x, y, SaturateToInt(0LL + x + w), SaturateToInt(0LL + y + h)};
    WalkBox(area, AllCells, [this](int i, int j) {
        SetWallCell(i, j, WL_NONE);
        elecMap.AtCell(i, j) = 0;
        DeleteAt(i, j);
    });
    std::erase_if(signs, [&](const Sign& sign) {
        return !sign.text.empty() && area.Contains(sign.x, sign.y);
    });
}
