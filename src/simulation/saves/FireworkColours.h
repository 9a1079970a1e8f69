#pragma once

#include "util/Colour.h"

#include <array>

/// The hues of a firework's sparks, from magenta through blue, green and yellow to red.
extern const std::array<Pixel, 200> FireworkColourTable;
