// Placing and removing walls.
#include "simulation/Simulation.h"
#include "simulation/Walks.h"

namespace {

// Looks at the 3 x 3 blocks around, cut off at the grid's edge. The block itself counts, so a
// streamline is not placed over another either.
bool IsNextToStreamline(const Simulation& sim, int blockX, int blockY) {
    bool found = false;
    WalkBox(Area::Around({blockX, blockY}, {1, 1}), AllBlocks,
            [&](int x, int y) { found |= sim.wallMap[y][x] == WL_STREAMLINE; });
    return found;
}

/// The block must lie in the grid.
void SetBlock(Simulation& sim, int blockX, int blockY, std::uint8_t wall) {
    if (wall == WL_STREAMLINE && IsNextToStreamline(sim, blockX, blockY))
        return;
    // A new fan starts without a speed, and painting a fan over a fan resets it.
    if (wall == WL_FAN)
        sim.fanVx[blockY][blockX] = sim.fanVy[blockY][blockX] = 0.0f;
    // The old wall matters too, since removing a gravity wall changes the gravity mask as much as
    // placing one.
    const std::uint8_t replaced = std::exchange(sim.wallMap[blockY][blockX], wall);
    if (wall == WL_GRAVITY || replaced == WL_GRAVITY)
        sim.gravityWallsChanged = true;
}

} // namespace

void Simulation::SetWallCell(int x, int y, int wall) {
    if (InBlockGrid(x / BlockSize, y / BlockSize))
        SetBlock(*this, x / BlockSize, y / BlockSize, wall);
}

void Simulation::CreateWalls(int x, int y, int rx, int ry, int wall, const Brush* brush) {
    // A brush overrides rx and ry. The radius is turned into whole blocks of 4 cells, so 10 cells
    // give 2 blocks and a stamp 5 blocks wide.
    ui::Point radius = (brush ? brush->GetRadius() : ui::Point{rx, ry}) / BlockSize;
    // However large the stamp, a streamline goes to its centre alone.
    if (wall == WL_STREAMLINE)
        radius = {std::min(radius.X, 0), std::min(radius.Y, 0)};
    // A radius that is negative in blocks makes an empty box, and nothing is painted.
    WalkBox(Area::Around(ui::Point{x, y} / BlockSize, radius), AllBlocks,
            [&](int blockX, int blockY) { SetBlock(*this, blockX, blockY, wall); });
}

void Simulation::CreateWallLine(int x1, int y1, int x2, int y2, int rx, int ry, int wall,
                                const Brush* brush) {
    // A straight streamline across empty blocks lands on every other one, because SetBlock refuses
    // those beside the one just placed.
    WalkStroke({x1, y1}, {x2, y2}, rx + ry == 0 ? Corners::Filled : Corners::Cut,
               [&](int x, int y) { CreateWalls(x, y, rx, ry, wall, brush); });
}

void Simulation::CreateWallBox(int x1, int y1, int x2, int y2, int wall) {
    // Division truncates towards zero, so the first blocks also answer for cells -3..-1.
    constexpr Area Reaching{1 - BlockSize, 1 - BlockSize, AllCells.right, AllCells.bottom};
    WalkBox(Area::Between(x1, y1, x2, y2), Reaching,
            [&](int x, int y) { SetWallCell(x, y, wall); });
}

// Gives 0 only when the eraser starts on empty space with MatchStart. A start outside the field or
// on a wall that does not match gives 1 and paints nothing.
int Simulation::FloodWalls(int x, int y, int wall, int matchType) {
    if (!InField(x, y))
        return 1;
    const int found = wallMap.AtCell(x, y);
    if (matchType == MatchStart) {
        if (wall == WL_NONE && found == WL_NONE)
            return 0;
        // The eraser takes any wall, and walls spread through empty space only.
        matchType = wall == WL_NONE ? found : WL_NONE;
    }
    if (found == matchType)
        Flood(
            ui::Point{x, y} / BlockSize, AllBlocks,
            [&](int blockX, int blockY) { return wallMap[blockY][blockX] == found; },
            [&](int blockX, int blockY) { SetBlock(*this, blockX, blockY, wall); });
    return 1;
}

void Simulation::SetEdgeMode(int mode) {
    // Any mode other than EDGE_SOLID counts as open, which also erases whatever walls stood in the
    // outer ring.
    edgeMode = mode == EDGE_SOLID ? EDGE_SOLID : EDGE_OPEN;
    const WallId ring = edgeMode == EDGE_SOLID ? WL_WALL : WL_NONE;
    WalkBorderBlocks([&](int blockX, int blockY) { SetBlock(*this, blockX, blockY, ring); });
}
