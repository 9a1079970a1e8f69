/*
 * Applies a matrix and a translation to a save in place. Transform builds a Placement from the old
 * size, which works out the new size and maps cells, blocks and velocities. Walls go into a fresh
 * GameSave whose grids are then moved back, while signs and particles are changed where they are.
 * Those that land outside are blanked but keep their place in their lists.
 */
#include "simulation/ElementIds.h"
#include "simulation/Walls.h"
#include "simulation/saves/GameSave.h"
#include "util/Numbers.h"
#include "util/Point.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3.
float RoundToCell(float position) {
    return std::floor(Rounded(position + 0.5f));
}

/// Where a transformation puts things, in the coordinates of the save that results from it.
class Placement {
public:
    Placement(const GameSave& save, Mat2 transformation, Vec2 translation)
        : matrix(transformation) {
        const float right = save.WidthInCells() - 1;
        const float bottom = save.HeightInCells() - 1;
        Vec2 first;
        Vec2 last;
        // A matrix leaves the fourth corner at 0,0, where first and last start. With (x, y) going
        // to (-y, x), a save of 8 by 4 cells has corners at (0, 7), (-3, 0) and (-3, 7). It then
        // spans 4 by 8 cells and is shifted right by 3 to begin at 0.
        for (const Vec2 corner : {Vec2{right, 0}, Vec2{0, bottom}, Vec2{right, bottom}}) {
            const Vec2 turned = Turn(corner);
            const Vec2 cell{RoundToCell(turned.X), RoundToCell(turned.Y)};
            first = {std::min(first.X, cell.X), std::min(first.Y, cell.Y)};
            last = {std::max(last.X, cell.X), std::max(last.Y, cell.Y)};
        }
        shift = SubtractVec2(translation, first);
        blocks = {std::min(ToInt(last.X + 1 - first.X), FieldWidth) / BlockSize,
                  std::min(ToInt(last.Y + 1 - first.Y), FieldHeight) / BlockSize};
    }

    ui::Point SizeInBlocks() const { return blocks; }

    // Leaves out the shift, so it suits velocities as well as positions.
    Vec2 Turn(Vec2 vector) const { return Stored(TransformVec2(matrix, vector)); }

    std::optional<ui::Point> Cell(float x, float y) const {
        const Vec2 moved = Move({x, y});
        const ui::Point cell{ToInt(RoundToCell(moved.X)), ToInt(RoundToCell(moved.Y))};
        return cell.IsInside({}, blocks * BlockSize) ? std::optional(cell) : std::nullopt;
    }

    std::optional<ui::Point> Block(int x, int y) const {
        constexpr float NearCentre = 1.6f;
        // Moves a point inside the block, not its corner, which mirroring would carry to the far
        // edge. If BlockSize is 4 and 8 cells are mirrored, the shift is 7 and block 0 goes from
        // 1.6 to 5.4, which lies in block 1.
        const Vec2 moved = Move(Stored({x * BlockSize + NearCentre, y * BlockSize + NearCentre}));
        const ui::Point block{ToInt(moved.X / BlockSize), ToInt(moved.Y / BlockSize)};
        return block.IsInside({}, blocks) ? std::optional(block) : std::nullopt;
    }

private:
    Mat2 matrix;
    Vec2 shift;
    ui::Point blocks;

    static Vec2 Stored(Vec2 vector) { return {Rounded(vector.X), Rounded(vector.Y)}; }
    Vec2 Move(Vec2 position) const { return Stored(AddVec2(Turn(position), shift)); }
};

void MoveSign(Sign& sign, const Placement& placement) {
    if (const auto cell = placement.Cell(sign.x, sign.y)) {
        sign.x = cell->X;
        sign.y = cell->Y;
    } else {
        sign.text.clear();
    }
}

/// A particle that falls outside stays as an empty record, so that SOAP's links keep their meaning.
void MoveParticle(Particle& particle, const Placement& placement) {
    if (const auto cell = placement.Cell(particle.x, particle.y)) {
        const Vec2 velocity = placement.Turn({particle.vx, particle.vy});
        particle.x = cell->X;
        particle.y = cell->Y;
        particle.vx = velocity.X;
        particle.vy = velocity.Y;
    } else {
        // OrderByCell gives it no record, so a SOAP linked to it is written as unlinked.
        particle.type = PT_NONE;
    }
}

void MoveWalls(const GameSave& from, GameSave& to, const Placement& placement) {
    for (int y = 0; y < from.blockHeight; y++) {
        for (int x = 0; x < from.blockWidth; x++) {
            const int wall = from.wallMap[y][x];
            // Blocks without a wall are skipped, so they cannot erase a wall that already landed
            // in the same place.
            const auto block = wall ? placement.Block(x, y) : std::nullopt;
            if (!block)
                continue;
            to.wallMap[block->Y][block->X] = wall;
            if (wall == WL_FAN) {
                const Vec2 velocity = placement.Turn({from.fanMapX[y][x], from.fanMapY[y][x]});
                to.fanMapX[block->Y][block->X] = velocity.X;
                to.fanMapY[block->Y][block->X] = velocity.Y;
            }
        }
    }
}

} // namespace

void GameSave::Transform(Mat2 matrix, Vec2 translation) {
    Expand();
    // Has to be built before blockWidth and blockHeight change, since it measures the old size.
    const Placement placement(*this, matrix, translation);

    GameSave moved(placement.SizeInBlocks().X, placement.SizeInBlocks().Y);
    MoveWalls(*this, moved, placement);
    blockWidth = moved.blockWidth;
    blockHeight = moved.blockHeight;
    wallMap = std::move(moved.wallMap);
    fanMapX = std::move(moved.fanMapX);
    fanMapY = std::move(moved.fanMapY);

    for (Sign& sign : signs)
        MoveSign(sign, placement);
    for (Particle& particle : particles) {
        if (particle.type != PT_NONE)
            MoveParticle(particle, placement);
    }
}
