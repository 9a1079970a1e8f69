// Which particle may enter which cell, and what else follows from the element definitions.
#include "simulation/MoveRules.h"

#include <algorithm>
#include <cstdlib>

namespace {

using MoveRow = std::array<Move, PT_NUM>;
using ElementTable = std::array<Element, PT_NUM>;
using WeightTable = std::array<int, PT_NUM>;

struct PairRule {
    int mover;
    int occupant;
    Move move;
};

/// These hold over every other rule.
constexpr PairRule PairRules[] = {
    {PT_DEST, PT_DMND, Move::Blocked}, {PT_DEST, PT_CLNE, Move::Blocked},
    {PT_DEST, PT_PCLN, Move::Blocked}, {PT_DEST, PT_BCLN, Move::Blocked},
    {PT_DEST, PT_PBCN, Move::Blocked}, {PT_NEUT, PT_INVIS, Move::Share},
    {PT_ELEC, PT_LCRY, Move::Share},   {PT_ELEC, PT_EXOT, Move::Share},
    {PT_ELEC, PT_BIZR, Move::Share},   {PT_ELEC, PT_BIZRG, Move::Share},
    {PT_ELEC, PT_BIZRS, Move::Share},  {PT_ELEC, PT_DEUT, Move::Swap},
    {PT_PHOT, PT_LCRY, Move::Depends}, {PT_BIZR, PT_FILT, Move::Share},
    {PT_BIZRG, PT_FILT, Move::Share},  {PT_ANAR, PT_WHOL, Move::Swap},
    {PT_ANAR, PT_NWHL, Move::Swap},    {PT_THDR, PT_THDR, Move::Share},
    {PT_EMBR, PT_EMBR, Move::Share},   {PT_TRON, PT_SWCH, Move::Depends},
};

constexpr int Transparent[] = {PT_GLAS, PT_PHOT, PT_FILT, PT_INVIS, PT_CLNE, PT_PCLN, PT_BCLN,
                               PT_PBCN, PT_WATR, PT_DSTW, PT_SLTW,  PT_GLOW, PT_ISOZ, PT_ISZS,
                               PT_QRTZ, PT_PQRT, PT_BIZR, PT_BIZRG, PT_BIZRS};

/// The heavier displaces the lighter, but for neutrons and energy.
void FillByWeight(MoveRow& row, const ElementTable& elements, const WeightTable& weights,
                  int type) {
    const Element& mover = elements[type];
    // A photon passes through what is lighter and leaves it in place. Other movers trade places
    // with it.
    const Move pastLighter = type == PT_PHOT ? Move::Share : Move::Swap;
    // Over the whole row, and only then the empty cell, so that the compiler can take sixteen
    // occupants at a time: a script that sets many properties rebuilds the table at each.
    const int weight = weights[type];
    // Equal weights block each other, so an element does not displace its own kind by this rule.
    for (int other = 0; other < PT_NUM; ++other)
        row[other] = weights[other] < weight ? pastLighter : Move::Blocked;
    // Has to follow the loop, which has also compared the weight of the empty cell. Gel is closed
    // here to movers of every weight.
    row[PT_NONE] = Move::Swap;
    row[PT_GEL] = Move::Blocked;

    // The test of the type stands in the loop condition, so other movers skip the loop. An
    // occupant that both absorbs and passes neutrons is swapped, as the first branch wins.
    for (int other = 1; type == PT_NEUT && other < PT_NUM; ++other) {
        if (elements[other].Has(PROP_NEUTABSORB | PROP_NEUTPENETRATE))
            row[other] = Move::Swap;
        else if (elements[other].Has(PROP_NEUTPASS))
            row[other] = Move::Share;
    }
    // What neutrons penetrate does not push them aside in return. The loop below comes later, so
    // between two kinds of energy sharing wins.
    if (mover.Has(PROP_NEUTPENETRATE))
        row[PT_NEUT] = Move::Blocked;
    for (int other = 1; mover.Has(TYPE_ENERGY) && other < PT_NUM; ++other) {
        if (elements[other].Has(TYPE_ENERGY))
            row[other] = Move::Share;
    }
}

// Figures share cells and never swap here, so they wade through liquids and gases without
// displacing them.
void FillForFigure(MoveRow& row, const ElementTable& elements) {
    for (int other = 0; other < PT_NUM; ++other) {
        const bool wades = IsOneOf(other, PT_NONE, PT_PRTO, PT_SPAWN, PT_SPAWN2) ||
                           elements[other].Has(TYPE_LIQUID | TYPE_GAS);
        row[other] = wades ? Move::Share : Move::Blocked;
    }
}

// Depends mostly on the occupant, and overwrites what weight or figure rules have put in the row.
// `Move::Depends` puts the answer off until the occupant's own state can be looked at.
void ApplyOccupantRules(MoveRow& row, const Element& mover) {
    for (const int hole : {PT_BHOL, PT_NBHL})
        row[hole] = Move::Swap;
    for (const int immovable : {PT_STKM, PT_STKM2, PT_FIGH, PT_CNCT, PT_EMBR})
        row[immovable] = Move::Blocked;
    for (const int choosy : {PT_INVIS, PT_PVOD, PT_VOID})
        row[choosy] = Move::Depends;
    if (mover.Has(TYPE_ENERGY))
        row[PT_VIBR] = row[PT_BVBR] = Move::Swap;
}

ElementFacts DeriveFacts(const ElementTable& elements, int type) {
    const Element& element = elements[type];
    const auto turnsInto = [&](int target, StateOfMatter state) {
        // A transition may hold a number that is no element id, so the range is checked before the
        // table is indexed.
        return target >= 0 && target < PT_NUM && elements[target].State == state;
    };
    ElementFacts facts;
    facts.sharesHeat = type != PT_NONE && element.HeatConduct > 0;
    facts.isChoosy = IsOneOf(type, PT_HSWC, PT_FILT, PT_DEUT, PT_ELEC);
    facts.boilsByPressure =
        (element.State == ST_LIQUID && turnsInto(element.HighTemperatureTransition, ST_GAS)) ||
        IsOneOf(type, PT_LNTG, PT_SLTW);
    facts.condensesByPressure =
        (element.State == ST_GAS && turnsInto(element.LowTemperatureTransition, ST_LIQUID)) ||
        type == PT_WTRV;
    // An element that meets both conditions counts as boiling only, so pressure cannot drive it
    // both ways.
    facts.condensesByPressure &= !facts.boilsByPressure;
    facts.isScorched =
        type != PT_NONE && (element.Flammable != 0 || IsOneOf(type, PT_THRM, PT_COAL, PT_BCOL));
    return facts;
}

Move ShareIf(bool condition) {
    return condition ? Move::Share : Move::Blocked;
}

// Settles `Move::Depends` by the life of the occupant, the pressure, or what a void accepts. Other
// occupants keep it for the caller.
Move ResolveByState(int type, const Particle& occupant, float pressure) {
    switch (occupant.type) {
    case PT_LCRY: return ShareIf(occupant.life > 5);
    case PT_INVIS: return ShareIf(OpensInvisibleWall(pressure));
    case PT_PVOD:
    case PT_VOID: return VoidSwallows(occupant, type) ? Move::Swap : Move::Blocked;
    default: return Move::Depends;
    }
}

} // namespace

// Works in passes, and a later pass overwrites an earlier one: base rows, occupant rules,
// transparent occupants, then single pairs. A photon towards PT_INVIS, for instance, is first set
// to `Depends` and then to `Share`. Both the table and the facts are derived from `elements`, so
// they go stale when a property changes until this runs again.
void Simulation::BuildMoveTable() {
    // Gathered first, since every row compares with all of them: a script that sets a thousand
    // properties rebuilds the table a thousand times.
    WeightTable weights;
    for (int type = 0; type < PT_NUM; ++type)
        weights[type] = elements[type].Weight;

    canMove[PT_NONE].fill(Move::Blocked);
    for (int type = 1; type < PT_NUM; ++type) {
        MoveRow& row = canMove[type];
        if (IsFigure(type))
            FillForFigure(row, elements);
        else if (type == PT_SPRK)
            row.fill(Move::Blocked);
        else
            FillByWeight(row, elements, weights, type);
    }
    // EMBR's row is closed one occupant at a time, as each mover takes its rules. So EMBR keeps
    // its own rules towards the holes and filters numbered below it, and enters nothing else.
    for (int type = 1; type < PT_NUM; ++type) {
        ApplyOccupantRules(canMove[type], elements[type]);
        canMove[PT_EMBR][type] = Move::Blocked;
    }
    for (const int occupant : Transparent)
        canMove[PT_PHOT][occupant] = Move::Share;
    for (const PairRule& rule : PairRules)
        canMove[rule.mover][rule.occupant] = rule.move;

    for (int type = 0; type < PT_NUM; ++type)
        facts[type] = DeriveFacts(elements, type);
}

// Refines the table's answer with what only the cell itself can tell: its occupant's state, its
// wall, and whether it lies in a closed hole. A wall overrides the table, and the hole is
// considered only where no wall blocks.
Move Simulation::ClassifySpecialMove(int type, int x, int y, Move fromTable) const {
    const MapEntry entry = pmap[y][x];
    const Particle& occupant = parts[entry.Index()];
    Move move = fromTable;
    if (move == Move::Depends) {
        // Decided by the life of the switch alone, above 9, and returned before walls are
        // considered.
        if (occupant.type == PT_SWCH)
            return ShareIf(occupant.life > 9);
        move = ResolveByState(type, occupant, PressureAt(x, y));
    }

    if (WallBlocksType(x, y, type))
        return Move::Blocked;
    // An empty cell has no occupant whose type could be asked, so PT_NONE stands in for it.
    // Solids, on either side, keep the answer found above.
    if (IsInClosedHole(*this, x, y) && !elements[type].Has(TYPE_SOLID) &&
        !ElementOf(entry ? occupant.type : PT_NONE).Has(TYPE_SOLID))
        return Move::Share;
    return move;
}

// Tells whether the wall itself keeps the type out, whatever else is in the cell. Outside the
// field, and for walls not listed, nothing is blocked.
bool Simulation::WallBlocksType(int x, int y, int type) const {
    if (!InField(x, y))
        return false;
    const Element& element = ElementOf(type);
    switch (wallMap.AtCell(x, y)) {
    case WL_CONDUCTIVE:
    case WL_WALL:
    case WL_AIRONLY: return true;
    // This wall blocks only while its block has no charge in `elecMap`.
    case WL_EWALL: return !elecMap.AtCell(x, y);
    case WL_LIQUID: return element.Falldown != FALL_LIQUID;
    case WL_RIDUVA: return element.Falldown != FALL_RIDUVA;
    case WL_GAS: return !element.Has(TYPE_GAS);
    case WL_ENERGY: return !element.Has(TYPE_ENERGY);
    default: return false;
    }
}

// For PT_INSL the answer is whatever type lies midway. For other types it is that same type if it
// lies there, and PT_NONE if not.
int Simulation::TypeMidway(int first, int second, int type) const {
    const Particle& a = parts[first];
    const Particle& b = parts[second];
    const auto typeAt = [&](int x, int y) {
        return InField(x, y) && pmap[y][x] ? parts[pmap[y][x].Index()].type : PT_NONE;
    };
    if (type == PT_INSL)
        return typeAt((a.CellX() + b.CellX()) / 2, (a.CellY() + b.CellY()) / 2);

    // Rounds the middle up where the other rule rounds down: between 10 and 13 this gives 12, and
    // the cell division above gives 11.
    const auto middle = [](float p, float q) { return ToInt(Rounded(Rounded(p + q) + 1) * 0.5f); };
    return typeAt(middle(a.x, b.x), middle(a.y, b.y)) == type ? type : PT_NONE;
}

// Scans all particles up to the last active one and returns the closest by the sum of both axis
// distances, or -1 if there is none. A `type` of -1 accepts any particle, and a `maxDistance` of
// -1 uses the field's diagonal.
int Simulation::NearestOfType(int index, int type, int maxDistance) const {
    constexpr int FieldDiagonal = 722;
    const auto gap = [](float from, float to) {
        // The start is cut to a whole cell first, and the other position is not. The wide type
        // keeps the absolute value and the sum from overflowing.
        return std::llabs(ToInt(Rounded(float(ToInt(from)) - to)));
    };
    const Particle& origin = parts[index];
    long long shortest = maxDistance == -1 ? FieldDiagonal : maxDistance;
    int nearest = -1;
    for (int other = 0; other <= lastActiveIndex; ++other) {
        const Particle& part = parts[other];
        const bool matches = type == -1 ? part.type != PT_NONE : part.type == type;
        // Particles with life left are passed over, as is the one that asks.
        if (!matches || part.life != 0 || other == index)
            continue;
        const long long distance = gap(origin.x, part.x) + gap(origin.y, part.y);
        // Strictly less, so a particle at exactly `maxDistance` is not found, and of two equally
        // near the lower index wins.
        if (distance < shortest) {
            shortest = distance;
            nearest = other;
        }
    }
    return nearest;
}
