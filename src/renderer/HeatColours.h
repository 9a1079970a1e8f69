// The spectrum in which the heat displays show temperatures.
#pragma once

#include "util/Colour.h"
#include "util/Numbers.h"

#include <algorithm>
#include <array>

inline constexpr int HeatColourCount = 1024;

/// From violet-blue through cyan, green, yellow and red to magenta, nine kelvin to an entry.
extern const std::array<Pixel, HeatColourCount> HeatColourTable;

inline int HeatColourIndex(float kelvin) {
    const float index = Rounded(ClampFloat(kelvin, 0, 9999) * 0.11111111f);
    return std::min(static_cast<int>(index), HeatColourCount - 1);
}

inline Rgba HeatColour(float kelvin) {
    return Rgba::FromPixel(HeatColourTable[HeatColourIndex(kelvin)]);
}
