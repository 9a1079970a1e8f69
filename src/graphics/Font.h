// The built-in font. The build compiles it from assets/font.txt.
#pragma once

#include <array>
#include <cstdint>

/// One character's cell: `Width()` columns by `Height` rows of coverage.
class Glyph {
public:
    static constexpr int Height = 10;
    static constexpr int FullCoverage = 3;
    static constexpr int BitsPerPixel = 2;
    static constexpr int PixelsPerByte = 8 / BitsPerPixel;

    /// A width byte, then two bits for each pixel, row by row, lowest bits first.
    explicit Glyph(const std::uint8_t* packed) : bytes(packed) {}

    /// Also the pen's advance.
    int Width() const { return bytes[0]; }

    /// 0..FullCoverage.
    int Coverage(int column, int row) const {
        const int index = row * Width() + column;
        return bytes[1 + index / PixelsPerByte] >> (index % PixelsPerByte * BitsPerPixel) &
               FullCoverage;
    }

    /// Calls `plot(column, row, alpha)` for the whole cell, empty pixels included, with `alpha`
    /// scaled by each pixel's coverage.
    template <typename Plot>
    void ForEachPixel(int alpha, Plot plot) const {
        for (int row = 0; row < Height; ++row) {
            for (int column = 0; column < Width(); ++column)
                plot(column, row, alpha * Coverage(column, row) / FullCoverage);
        }
    }

private:
    const std::uint8_t* bytes;
};

/// A glyph for each byte value.
struct Font {
    std::array<std::int16_t, 256> offsets;
    const std::uint8_t* data;

    Glyph operator[](unsigned char character) const { return Glyph(data + offsets[character]); }
};

extern const Font BuiltInFont;
