// The patterns of the walls, which the field and the tool buttons share.
#pragma once

#include "simulation/Walls.h"

#include <optional>

/// The colour of a wall at a point of its endlessly repeated pattern; none where it lets the
/// background through.
constexpr std::optional<Pixel> WallPixel(int wall, bool powered, int x, int y) {
    enum DrawStyle { Special, Staggered, Dotted, Filled, Striped };
    constexpr Pixel StripeGap = 0x202020;
    constexpr Pixel Casing = 0x808080;

    const WallType& type = WallTypes[wall];
    const auto where = [&](bool drawn) {
        return drawn ? std::optional(type.colour) : std::nullopt;
    };
    const bool bothEven = x % 2 == 0 && y % 2 == 0;
    const bool bothOdd = x % 2 == 1 && y % 2 == 1;

    switch (type.drawStyle) {
    case Staggered: return where(y % 2 == 0 && x % 2 == y / 2 % 2);
    case Dotted: return where(bothEven);
    case Filled: return type.colour;
    case Striped:
        return x % 4 == y % 4 ? type.colour : x % 4 == (y + 1) % 4 ? type.secondColour : StripeGap;
    }
    switch (wall) {
    case WL_CONDUCTIVE: return bothEven ? type.colour : Casing;
    case WL_EWALL: return where(bothOdd == powered);
    case WL_EHOLE:
        if (powered)
            return bothEven ? 0 : type.colour;
        return where(bothEven);
    }
    return std::nullopt;
}
