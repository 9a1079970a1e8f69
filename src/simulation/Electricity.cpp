// Sparking conductors, and the floods through INST networks and conductive walls.
#include "simulation/Simulation.h"

namespace {

/// A wall's countdown when a pulse reaches it.
constexpr int PulseFrames = 16;
/// Above this a wall takes no new pulse, which keeps one from running back along its wire.
constexpr int RecoveredAt = 7;

/// Whether a wire one place wide passes through (x, y) of its row.
template <typename IsWire>
bool IsThinAt(const IsWire& isWire, int x, int y) {
    // Only the left and right neighbours count. A wire running down column 5 is thin in each row
    // where columns 4 and 6 are empty.
    return isWire(x, y) && !isWire(x - 1, y) && !isWire(x + 1, y);
}

/// Whether a thin wire, coming from (x, y) in the direction `dy`, meets a horizontal one and goes
/// on beyond it. Wires that cross do not connect.
template <typename IsWire>
bool CrossesAhead(const IsWire& isWire, int x, int y, int dy) {
    // Needs three wire cells side by side in the next row and a thin wire in the row after that.
    return isWire(x - 1, y + dy) && isWire(x, y + dy) && isWire(x + 1, y + dy) &&
           IsThinAt(isWire, x, y + 2 * dy);
}

// Fills an INST network one horizontal run at a time, pushing cells of the rows above and below as
// new starting points. The stack belongs to the owner and is borrowed, so its memory serves again.
class InstFlood {
public:
    InstFlood(Simulation& owner, std::vector<ui::Point>& stack) : sim(owner), pending(stack) {}

    bool IsIdle(int x, int y) const {
        const MapEntry entry = EntryAt(x, y);
        const Particle& part = sim.parts[entry.Index()];
        // Outside the field the entry is empty, so the type test fails and the edge ends a run.
        // The particle is checked as well as the map.
        return entry.Type() == PT_INST && part.type && part.life == 0;
    }

    void Run(ui::Point start) {
        // Drops whatever an earlier flood left on the stack.
        pending.assign(1, start);
        // A stack that outgrows MaxParticles ends the flood early.
        while (!pending.empty() && pending.size() <= MaxParticles) {
            const auto [x, y] = pending.back();
            pending.pop_back();
            int left = x;
            int right = x;
            while (left >= BlockSize && IsIdle(left - 1, y))
                --left;
            while (right < FieldWidth - BlockSize && IsIdle(right + 1, y))
                ++right;

            // Sparking also marks a cell as visited, since it is then no longer idle.
            // CREATE_CHECKED matters: with CREATE_BY_BRUSH, SparkCell would start another flood
            // from here.
            for (int column = left; column <= right; ++column)
                sim.PartCreate(CREATE_CHECKED, column, y, PT_SPRK);
            if (y > BlockSize)
                Spread(left, right, y, -1);
            if (y <= LastRowWithOneBelow)
                Spread(left, right, y, 1);
        }
    }

private:
    static constexpr int LastRowWithOneBelow = FieldHeight - BlockSize - 2;

    MapEntry EntryAt(int x, int y) const { return InField(x, y) ? sim.pmap[y][x] : MapEntry{}; }

    void Spread(int left, int right, int y, int dy) {
        const auto isWire = [&](int column, int row) {
            const MapEntry entry = EntryAt(column, row);
            // Cells already sparked still count as wire; otherwise a crossing would change its
            // shape while the flood passes through it.
            return entry.Type() == PT_INST ||
                   (entry.Type() == PT_SPRK && sim.parts[entry.Index()].ctype == PT_INST);
        };
        if (left == right && CrossesAhead(isWire, left, y, dy)) {
            if (IsIdle(left, y + 2 * dy))
                pending.push_back({left, y + 2 * dy});
            // The horizontal wire is not entered, even when nothing beyond it is idle.
            return;
        }
        for (int x = left; x <= right; ++x) {
            // Inside a run, a thin wire on the opposite side means that another wire passes
            // across, so it is not followed. The two ends are exempt, which lets corners connect:
            // in a run from 4 to 8, column 6 can be a crossing but column 8 cannot.
            const bool isCrossing =
                x > left && x < right && y <= LastRowWithOneBelow && IsThinAt(isWire, x, y - dy);
            if (!isCrossing && IsIdle(x, y + dy))
                pending.push_back({x, y + dy});
        }
    }

    Simulation& sim;
    std::vector<ui::Point>& pending;
};

} // namespace

bool Simulation::Spark(const PlacedParticle& conductor, int life) {
    // Read before the change of type, which replaces it; `ctype` then remembers what the spark
    // turns back into.
    const int type = conductor.part.type;
    if (!PartChangeType(conductor, PT_SPRK))
        return false;
    conductor.part.life = life;
    conductor.part.ctype = type;
    return true;
}

void Simulation::HeatBySpark(Particle& spark) const {
    constexpr float WarmsBelow = 663.0f;
    constexpr float Warmth = 10.0f; // kelvin
    // The limit is tested before warming, so a spark at 662 K still goes to 672 K and stops there.
    if (!legacyHeat && spark.temp < WarmsBelow &&
        IsOneOf(spark.ctype, PT_METL, PT_BMTL, PT_BRMT, PT_PSCN, PT_NSCN, PT_ETRD, PT_NBLE,
                PT_IRON))
        spark.temp += Warmth;
}

// Returns the index of the conductor, or -1 if the cell holds nothing that can be sparked now.
int Simulation::SparkCell(int index, int x, int y) {
    const MapEntry entry = pmap[y][x];
    const int conductor = entry.Type();
    Particle& part = parts[entry.Index()];
    if (!entry || !part.type)
        return -1;
    if (conductor == PT_WIRE) {
        part.ctype = 1;
        return entry.Index();
    }
    // PT_INST is accepted without the conducting property. A `life` other than 0 refuses the
    // spark.
    if ((conductor != PT_INST && !elements[conductor].Has(PROP_CONDUCTS)) || part.life != 0)
        return -1;
    if (index == CREATE_BY_BRUSH && conductor == PT_INST) {
        SparkInstNetwork(x, y);
        return entry.Index();
    }
    part.type = PT_SPRK;
    part.life = SparkLife;
    part.ctype = conductor;
    // The map holds its own copy of the type, which the INST flood relies on to tell sparked cells
    // from idle ones.
    pmap[y][x] = {entry.Index(), PT_SPRK};
    HeatBySpark(part);
    return entry.Index();
}

void Simulation::SparkJunction(int x, int y) {
    const auto holds = [&](int column, int row, int type) {
        return InField(column, row) && pmap[row][column].Type() == type;
    };
    if (!holds(x, y, PT_PSCN) || !(holds(x - 1, y, PT_NSCN) || holds(x + 1, y, PT_NSCN) ||
                                   holds(x, y - 1, PT_NSCN) || holds(x, y + 1, PT_NSCN)))
        return;
    const int index = pmap[y][x].Index();
    // The particle is checked again because its map entry may no longer agree with it.
    if (parts[index].type == PT_PSCN && parts[index].life == 0)
        Spark({parts[index], index, x, y});
}

bool Simulation::SparkInstNetwork(int x, int y) {
    InstFlood flood(*this, pendingSparks);
    // Without sparks no cell would ever count as visited.
    if (!elements[PT_SPRK].Enabled || !flood.IsIdle(x, y))
        return false;
    flood.Run({x, y});
    return true;
}

void Simulation::ElectrifyWalls(int blockX, int blockY) {
    const auto isWire = [&](int x, int y) {
        return InBlockGrid(x, y) && IsConductiveWall(wallMap[y][x]);
    };
    // Includes the grid check through isWire, so the loops that widen a run stop at the edge.
    const auto isReady = [&](int x, int y) { return isWire(x, y) && elecMap[y][x] <= RecoveredAt; };
    const auto spread = [&](int left, int right, int y, int dy) {
        if (left == right && CrossesAhead(isWire, left, y, dy)) {
            // Pushed without asking whether it is ready; the test after popping does that.
            pendingSparks.push_back({left, y + 2 * dy});
            return;
        }
        for (int x = left; x <= right; ++x) {
            const bool isCrossing =
                x > left && x < right && IsThinAt(isWire, x, y + dy) && IsThinAt(isWire, x, y - dy);
            if (!isCrossing && isReady(x, y + dy))
                pendingSparks.push_back({x, y + dy});
        }
    };

    if (!isReady(blockX, blockY))
        return;
    pendingSparks.assign(1, {blockX, blockY});
    while (!pendingSparks.empty()) {
        const auto [x, y] = pendingSparks.back();
        pendingSparks.pop_back();
        // A place can be pushed more than once, or be reached by another run while it waits.
        if (!isReady(x, y))
            continue;
        int left = x;
        int right = x;
        while (isReady(left - 1, y))
            --left;
        while (isReady(right + 1, y))
            ++right;
        // 16 is above the limit of 7, so a place filled here is not ready again and the flood
        // comes to an end.
        for (int column = left; column <= right; ++column)
            elecMap[y][column] = PulseFrames;
        spread(left, right, y, -1);
        spread(left, right, y, 1);
    }
}
