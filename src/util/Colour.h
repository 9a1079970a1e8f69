// Colours: as a screen pixel, as something to calculate and draw with, and as something to store.
#pragma once

#include <cstdint>

/// 0x00RRGGBB.
using Pixel = std::uint32_t;

/// A colour to calculate and draw with. Channels are 0..255, held in ints so that sums have room.
struct Rgba {
    int R = 0;
    int G = 0;
    int B = 0;
    int A = 255;

    static constexpr Rgba FromPixel(Pixel pixel, int alpha = 255) {
        return {int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF), alpha};
    }
    static constexpr Rgba FromArgb(std::uint32_t argb) { return FromPixel(argb, int(argb >> 24)); }

    constexpr Pixel ToPixel() const { return Pixel(R) << 16 | Pixel(G) << 8 | Pixel(B); }
    constexpr std::uint32_t ToArgb() const { return std::uint32_t(A) << 24 | ToPixel(); }
    constexpr Rgba WithAlpha(int alpha) const { return {R, G, B, alpha}; }
    constexpr Rgba Inverted() const { return {255 - R, 255 - G, 255 - B, A}; }
    constexpr bool operator==(const Rgba&) const = default;
};

inline constexpr Rgba Black{0, 0, 0};
inline constexpr Rgba White{255, 255, 255};

namespace ui {

/// A stored colour of four bytes, as widgets and decoration tools keep it.
struct Colour {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    std::uint8_t Alpha = 255;

    constexpr Colour() = default;
    constexpr Colour(int red, int green, int blue, int alpha = 255)
        : Red(red), Green(green), Blue(blue), Alpha(alpha) {}
    constexpr Colour(Rgba colour) : Colour(colour.R, colour.G, colour.B, colour.A) {}

    constexpr operator Rgba() const { return {Red, Green, Blue, Alpha}; }
    constexpr bool operator==(const Colour&) const = default;
};

} // namespace ui

/// Hue in degrees, saturation and value 0..255. From hue 360 on no sector applies: `r`, `g` and `b`
/// keep what they held, and only the grey share is added.
void HsvToRgb(int h, int s, int v, int& r, int& g, int& b);
void RgbToHsv(int r, int g, int b, int& h, int& s, int& v);
