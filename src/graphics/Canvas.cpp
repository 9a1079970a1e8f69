#include "graphics/Canvas.h"

#include <algorithm>

Canvas::Canvas(int columns, int rows)
    : width(std::max(columns, 0)), height(std::max(rows, 0)), pixels(width * height) {}

void Canvas::Clear() {
    std::fill(pixels.begin(), pixels.end(), 0);
}
