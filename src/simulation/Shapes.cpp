/*
 * Works in two passes: the first notes which tiles hold a LOVE or LOLZ particle, the second stamps
 * the matching picture over each noted tile. The notes are complete before anything is drawn, so
 * what a stamp creates or removes cannot alter which tiles are stamped in that call. One particle
 * anywhere in a tile is enough to seed it.
 */
#include "simulation/Shapes.h"

#include "simulation/Simulation.h"

namespace {

constexpr int TileSize = 9;
constexpr int TilesWide = FieldWidth / TileSize;
constexpr int TilesHigh = FieldHeight / TileSize;

struct Shape {
    int element;
    // Each string needs `TileSize` characters, since Stamp indexes them unchecked.
    std::array<const char*, TileSize> rows;
};

// clang-format off
constexpr std::array<Shape, 2> Shapes{{
    {PT_LOVE, {
        "..##.##..",
        ".#..#..#.",
        "#.......#",
        "#.......#",
        ".#.....#.",
        ".#.....#.",
        "..#...#..",
        "...#.#...",
        "....#....",
    }},
    {PT_LOLZ, {
        ".........",
        "#.....#..",
        "#.....#..",
        "#..##..#.",
        "#.#..#.#.",
        "#.#..#.#.",
        ".#.##..#.",
        ".#.....#.",
        ".#.....#.",
    }},
}};
// clang-format on

/// [tile row][tile column][shape]
using Seeds = std::array<std::array<std::array<bool, Shapes.size()>, TilesWide>, TilesHigh>;

/// Removes the particles in the outermost tiles, where a picture would not fit.
Seeds FindSeeds(Simulation& sim) {
    Seeds seeds{};
    for (int y = 0; y < FieldHeight - BlockSize; ++y) {
        for (int x = 0; x < FieldWidth - BlockSize; ++x) {
            const MapEntry entry = sim.pmap[y][x];
            if (!IsOneOf(entry.Type(), PT_LOVE, PT_LOLZ))
                continue;
            const ui::Point tile{x / TileSize, y / TileSize};
            // The comparison gives 0 for LOVE and 1 for LOLZ, which must stay the order of
            // `Shapes`. A LOLZ at (20, 31) lies in tile (2, 3) and sets seeds[3][2][1]; its
            // picture then starts at (18, 27).
            if (tile.IsInside({1, 1}, {TilesWide - 2, TilesHigh - 1}))
                seeds[tile.Y][tile.X][entry.Type() == PT_LOLZ] = true;
            else
                sim.PartKill(entry.Index());
        }
    }
    return seeds;
}

void Stamp(Simulation& sim, const Shape& shape, int left, int top) {
    for (int column = 0; column < TileSize; ++column) {
        for (int row = 0; row < TileSize; ++row) {
            const MapEntry entry = sim.pmap[top + row][left + column];
            const bool isInked = shape.rows[row][column] == '#';
            // Only gaps are filled and only the shape's own element is erased, so particles of
            // other elements stay.
            if (isInked && !entry)
                sim.PartCreate(CREATE_CHECKED, left + column, top + row, shape.element);
            else if (!isInked && entry.Type() == shape.element)
                sim.PartKill(entry.Index());
        }
    }
}

} // namespace

void GrowShapes(Simulation& sim) {
    const Seeds seeds = FindSeeds(sim);
    for (int x = 0; x < TilesWide; ++x) {
        for (int y = 0; y < TilesHigh; ++y) {
            for (std::size_t shape = 0; shape < Shapes.size(); ++shape) {
                if (seeds[y][x][shape])
                    Stamp(sim, Shapes[shape], x * TileSize, y * TileSize);
            }
        }
    }
}
