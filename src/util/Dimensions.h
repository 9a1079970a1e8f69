// The sizes of the field and of the window around it. One cell is one logical pixel.
#pragma once

inline constexpr int FieldWidth = 612;
inline constexpr int FieldHeight = 384;

/// Air, walls and gravity live on a coarser grid of square blocks.
inline constexpr int BlockSize = 4;
inline constexpr int BlocksWide = FieldWidth / BlockSize;
inline constexpr int BlocksHigh = FieldHeight / BlockSize;

inline constexpr int MenuColumnWidth = 17;
inline constexpr int ToolStripHeight = 40;
inline constexpr int WindowWidth = FieldWidth + MenuColumnWidth;
inline constexpr int WindowHeight = FieldHeight + ToolStripHeight;

constexpr bool InField(int x, int y) {
    return x >= 0 && x < FieldWidth && y >= 0 && y < FieldHeight;
}

constexpr bool InBlockGrid(int x, int y) {
    return x >= 0 && x < BlocksWide && y >= 0 && y < BlocksHigh;
}
