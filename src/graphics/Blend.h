// What a colour does to the pixel under it. Weights are divided by 256, not 255, so a blended or
// added channel of 255 comes out as 254.
#pragma once

#include "util/Colour.h"

constexpr Pixel Blended(Pixel under, Rgba colour) {
    if (colour.A == 255)
        return colour.ToPixel();
    const Rgba old = Rgba::FromPixel(under);
    const auto mix = [a = colour.A](int top, int low) { return (top * a + low * (255 - a)) >> 8; };
    return Rgba{mix(colour.R, old.R), mix(colour.G, old.G), mix(colour.B, old.B)}.ToPixel();
}

constexpr Pixel Added(Pixel under, Rgba colour) {
    const Rgba old = Rgba::FromPixel(under);
    const auto add = [a = colour.A](int top, int low) {
        const int sum = (low * 255 + top * a) >> 8;
        return sum > 255 ? 255 : sum;
    };
    return Rgba{add(colour.R, old.R), add(colour.G, old.G), add(colour.B, old.B)}.ToPixel();
}

/// A grey that stands out against `under`.
constexpr Pixel Contrasting(Pixel under) {
    const Rgba old = Rgba::FromPixel(under);
    return 2 * old.R + 3 * old.G + old.B < 512 ? 0xC0C0C0 : 0x404040;
}
