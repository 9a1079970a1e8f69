// One generation of the LIFE particles. Their world is the live area, joined up at its edges.
#include "simulation/LifeTypes.h"
#include "simulation/Simulation.h"

#include <algorithm>

namespace {

constexpr int Left = BlockSize;
constexpr int Top = BlockSize;
constexpr int Right = FieldWidth - BlockSize - 1;
constexpr int Bottom = FieldHeight - BlockSize - 1;

using LifeMap = CellGrid<std::uint8_t>;

/// Gives what the life map holds for a cell, after ageing it if it is dying.
int Survey(Simulation& sim, MapEntry entry) {
    if (entry.Type() != PT_LIFE)
        return 0;
    Particle& cell = sim.parts[entry.Index()];
    if (!IsLifeType(cell.ctype))
        sim.PartKill(entry.Index());
    else if (cell.tmp == LifeTypes[cell.ctype].rule.LiveState())
        return cell.ctype + 1;
    else
        --cell.tmp;
    return 0;
}

/// Copies each edge to just beyond the opposite one.
void WrapAround(LifeMap& map) {
    for (int y = Top; y <= Bottom; ++y) {
        map[y][Left - 1] = map[y][Right];
        map[y][Right + 1] = map[y][Left];
    }
    std::ranges::copy(map[Bottom], map[Top - 1].begin());
    std::ranges::copy(map[Top], map[Bottom + 1].begin());
}

/// The first Life type that has half of the live neighbours and gives birth with so many; or -1.
int TypeToBeBorn(const LifeMap& map, int x, int y, int liveCount) {
    std::array<std::uint8_t, LifeTypeCount> votes{};
    int first = LifeTypeCount;
    for (int row = y - 1; row <= y + 1; ++row) {
        for (int column = x - 1; column <= x + 1; ++column) {
            const int type = map[row][column] - 1;
            if (type >= 0 && 2 * ++votes[type] >= liveCount &&
                LifeTypes[type].rule.GivesBirth(liveCount))
                first = std::min(first, type);
        }
    }
    return IsLifeType(first) ? first : -1;
}

/// For each number of live neighbours, whether any type on the map gives birth with it.
std::array<bool, 9> FertileCounts(const LifeMap& map) {
    unsigned present = 0;
    for (const std::uint8_t value : map.Values())
        present |= 1u << value;
    std::array<bool, 9> fertile{};
    for (int type = 0; type < LifeTypeCount; ++type) {
        for (int count = 1; (present >> (type + 1) & 1) && count < int(fertile.size()); ++count)
            fertile[count] |= LifeTypes[type].rule.GivesBirth(count);
    }
    return fertile;
}

/// `liveCount` includes the cell itself.
void ApplyRule(Simulation& sim, int index, int liveCount) {
    Particle& cell = sim.parts[index];
    const LifeRule& rule = LifeTypes[cell.ctype].rule;
    if (liveCount > 0 && cell.tmp == rule.LiveState() && !rule.Survives(liveCount - 1))
        --cell.tmp;
    if (cell.tmp < 1)
        sim.PartKill(index);
}

} // namespace

void Simulation::StepLife() {
    for (int y = Top; y <= Bottom; ++y) {
        for (int x = Left; x <= Right; ++x)
            lifeMap[y][x] = Survey(*this, pmap[y][x]);
    }
    WrapAround(lifeMap);
    const auto isFertile = FertileCounts(lifeMap);

    std::array<std::uint8_t, FieldWidth> inColumn;
    for (int y = Top; y <= Bottom; ++y) {
        for (int x = 0; x < FieldWidth; ++x)
            inColumn[x] = !!lifeMap[y - 1][x] + !!lifeMap[y][x] + !!lifeMap[y + 1][x];

        for (int x = Left; x <= Right; ++x) {
            const int liveCount = inColumn[x - 1] + inColumn[x] + inColumn[x + 1];
            const MapEntry entry = pmap[y][x];
            if (entry.Type() == PT_LIFE) {
                ApplyRule(*this, entry.Index(), liveCount);
            } else if (!entry && isFertile[liveCount]) {
                if (const int type = TypeToBeBorn(lifeMap, x, y, liveCount); type >= 0)
                    PartCreate(CREATE_CHECKED, x, y, WithCreationValue(PT_LIFE, type));
            }
        }
    }
}
