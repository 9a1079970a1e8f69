// Walks over the blocks of the field and over the pixels of one, both row by row from the top.
#pragma once

#include "graphics/Canvas.h"

/// Calls `visit(x, y)`.
template <typename Visit>
void ForEachBlock(Visit visit) {
    for (int y = 0; y < BlocksHigh; y++) {
        for (int x = 0; x < BlocksWide; x++)
            visit(x, y);
    }
}

/// Calls `visit(pixel, column, row)`, with the column and the row counted inside the block.
template <typename Visit>
void ForEachPixelOfBlock(Canvas& canvas, int blockX, int blockY, Visit visit) {
    for (int row = 0; row < BlockSize; row++) {
        Pixel* const pixels = &canvas.At(blockX * BlockSize, blockY * BlockSize + row);
        for (int column = 0; column < BlockSize; column++)
            visit(pixels[column], column, row);
    }
}
