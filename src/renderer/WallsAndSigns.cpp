/*
 * Draws the walls of the field block by block, and the signs. Wall patterns are worked out once
 * into a table of tiles, so `DrawWalls` looks up the tile for a wall and its power, stamps it, and
 * then adds what else applies: a streamline's path, a glow in blob mode, fire for a powered block.
 * That fire goes into the renderer's fire map rather than onto the canvas, so it shows when the
 * map is next drawn.
 */
#include "graphics/Glyphs.h"
#include "renderer/Blocks.h"
#include "renderer/DrawSign.h"
#include "renderer/Renderer.h"
#include "renderer/WallPatterns.h"
#include "simulation/Simulation.h"

namespace {

/// One block of a wall, [row][column].
using Tile = std::array<std::array<std::optional<Pixel>, BlockSize>, BlockSize>;

/// [wall][powered]
constexpr auto Tiles = [] {
    // `WallPixel` gets coordinates within the block, not the field. The tiles join without a seam
    // only while `BlockSize` is a multiple of 4, the longest period among the patterns.
    std::array<std::array<Tile, 2>, WallTypeCount> tiles{};
    for (int wall = 0; wall < WallTypeCount; wall++)
        for (bool powered : {false, true})
            for (int row = 0; row < BlockSize; row++)
                for (int column = 0; column < BlockSize; column++)
                    tiles[wall][powered][row][column] = WallPixel(wall, powered, column, row);
    return tiles;
}();

constexpr auto WallBlob = MakeRing(112, 64);

void DrawTile(Canvas& target, int x, int y, const Tile& tile) {
    ForEachPixelOfBlock(target, x, y, [&](Pixel& pixel, int column, int row) {
        pixel = tile[row][column].value_or(pixel);
    });
}

// Each ring leaves its own centre alone but blends into the eight pixels around it, so the glow
// reaches one pixel beyond the block.
void DrawTileGlow(Canvas& target, int x, int y, const Tile& tile) {
    ForEachPixelOfBlock(target, x, y, [&](Pixel&, int column, int row) {
        if (const auto colour = tile[row][column])
            WallBlob.PaintAround(target, x * BlockSize + column, y * BlockSize + row,
                                 Rgba::FromPixel(*colour));
    });
}

/// The holes of a powered E-hole glow like the rest of it, but stay black themselves.
void DrawOpenHoleGlow(Canvas& target, int x, int y, const Tile& tile) {
    ForEachPixelOfBlock(target, x, y, [&](Pixel&, int column, int row) {
        WallBlob.PaintAround(target, x * BlockSize + column, y * BlockSize + row,
                             Rgba::FromPixel(WallTypes[WL_EHOLE].colour));
    });
    // Needs a second pass, because the rings of neighbouring pixels would tint a hole that was
    // blackened in the first.
    ForEachPixelOfBlock(target, x, y, [&](Pixel& pixel, int column, int row) {
        if (tile[row][column] == Black.ToPixel())
            pixel = Black.ToPixel();
    });
}

void TraceStreamline(Canvas& target, const Simulation& sim, int startX, int startY) {
    constexpr int MostSteps = 1024;
    constexpr float StepPerVelocity = 0.125f;
    float x = startX * BlockSize + BlockSize / 2.0f;
    float y = startY * BlockSize + BlockSize / 2.0f;
    for (int step = 0; step < MostSteps; step++) {
        const int cellX = CellOf(x);
        const int cellY = CellOf(y);
        if (!InField(cellX, cellY))
            return;
        target.AddPixel(cellX, cellY, White.WithAlpha(64));
        // Another streamline block ends the path only if it differs from the starting block in
        // both column and row.
        if (sim.wallMap.AtCell(cellX, cellY) == WL_STREAMLINE && cellX / BlockSize != startX &&
            cellY / BlockSize != startY)
            return;

        // A velocity of 2 moves the point by a quarter of a cell per step.
        const float nextX = Rounded(x + StepPerVelocity * sim.air.velocityX.AtCell(cellX, cellY));
        const float nextY = Rounded(y + StepPerVelocity * sim.air.velocityY.AtCell(cellX, cellY));
        // A point in still air keeps brightening its cell until that is white; from then on, more
        // steps would change nothing.
        const bool becalmed = nextX == x && nextY == y;
        if (becalmed && target.At(cellX, cellY) == White.ToPixel())
            return;
        x = nextX;
        y = nextY;
    }
}

} // namespace

void DrawSign(Canvas& target, const Sign& sign, const Simulation& sim) {
    constexpr Rgba Frame{192, 192, 192};
    constexpr Rgba Link{0, 191, 255};
    constexpr int StemLength = 4;

    const std::string shown = sign.DisplayText(sim);
    const Sign::Box box = sign.GetBox(shown);
    target.ClearRect(box.left, box.top, box.width + 1, box.height);
    target.DrawRect(box.left, box.top, box.width + 1, box.height, Frame);
    target.DrawText(box.left + 3, box.top + 3, shown, sign.IsLink() ? Link : White);

    // The stem runs from the sign's point towards the box: down when the box starts below the
    // point, otherwise up. A centred sign gives a sideways step of 0, hence an upright stem.
    const int stepX = Sign::Centre - sign.justification;
    const int stepY = box.top > sign.y ? 1 : -1;
    for (int step = 0; step < StemLength; step++)
        target.BlendPixel(sign.x + step * stepX, sign.y + step * stepY, Frame);
}

void Renderer::DrawWalls(Canvas& target) {
    ForEachBlock([&, &walls = world.wallMap](int x, int y) {
        const int wall = walls[y][x];
        // Numbers past the table are skipped as well, since `wall` is an index into `Tiles` and
        // `WallTypes` below.
        if (wall == WL_NONE || wall >= WallTypeCount) [[likely]]
            return;
        const bool powered = world.elecMap[y][x] != 0;
        const Tile& tile = Tiles[wall][powered];
        DrawTile(target, x, y, tile);

        if (wall == WL_STREAMLINE) {
            TraceStreamline(target, world, x, y);
            target.DrawChar(x * BlockSize, y * BlockSize - 2, glyph::Dot, White.WithAlpha(128));
        }
        if (renderMode & PMODE_BLOB) {
            if (wall == WL_EHOLE && powered)
                DrawOpenHoleGlow(target, x, y, tile);
            else
                DrawTileGlow(target, x, y, tile);
        }
        if (powered)
            fire.Add(x, y, Rgba::FromPixel(WallTypes[wall].secondColour, FireMap::WholeColour));
    });
}

void Renderer::DrawSigns(Canvas& target) const {
    for (const Sign& sign : world.signs) {
        if (!sign.text.empty())
            DrawSign(target, sign, world);
    }
}
