#pragma once

#include "graphics/Canvas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

enum class Mixing { Blend, Add };

/// Stands for the alpha of a pixel that is left alone; mixing at alpha 0 would darken it.
inline constexpr int Untouched = -1;

/// Adding at this alpha saturates every channel that the colour has at all.
inline constexpr int StrongestAlpha = 0xFFFF;

/// A square pattern of alphas through which one colour is blended or added. Halos and fire cover
/// dozens of pixels for each particle or block, so a stencil paints four pixels at a time, with
/// exactly the results of `Blended` and `Added`.
template <Mixing Mix, int Side>
class Stencil {
public:
    /// `alphaAt(column, row)` is below 255 for blending, and at most `StrongestAlpha` for adding.
    template <typename AlphaAt>
    constexpr explicit Stencil(AlphaAt alphaAt) {
        for (int row = 0; row < Side; row++) {
            for (int column = 0; column < Columns; column++) {
                const int alpha = column < Side ? alphaAt(column, row) : Untouched;
                const int kept = alpha == Untouched   ? Whole
                                 : Mix == Mixing::Add ? 255
                                                      : 255 - alpha;
                for (int lane : {2 * column, 2 * column + 1}) {
                    alphas[row][lane] = std::max(alpha, 0);
                    keeps[row][lane] = kept;
                }
                fitsLanes = fitsLanes && alpha <= Whole;
            }
        }
    }

    /// Paints with the pattern's top left corner at (left, top). The colour's alpha plays no part.
    void Paint(Canvas& canvas, int left, int top, Rgba colour) const {
        if (fitsLanes && canvas.Contains(left, top) && canvas.Contains(left + Columns, top + Side))
            PaintInside(&canvas.At(left, top), canvas.Width(), colour);
        else
            PaintClipped(canvas, left, top, colour);
    }

    void PaintAround(Canvas& canvas, int x, int y, Rgba colour) const {
        Paint(canvas, x - Side / 2, y - Side / 2, colour);
    }

private:
    /// Four pixels, or two channels of each of them widened to 16 bits.
    using Lanes [[gnu::vector_size(16)]] = std::uint16_t;
    using Quad [[gnu::vector_size(16)]] = Pixel;

    static constexpr int Whole = 256;
    static constexpr int Columns = (Side + 3) / 4 * 4;

    static Lanes Load(const void* source) {
        Lanes lanes;
        std::memcpy(&lanes, source, sizeof lanes);
        return lanes;
    }

    static Lanes Sum(Lanes kept, Lanes gained) {
        if constexpr (Mix == Mixing::Add) {
            const Lanes room = ~kept;
            gained = gained < room ? gained : room;
        }
        return kept + gained;
    }

    void PaintInside(Pixel* corner, int stride, Rgba colour) const {
        const auto blueAndRed = Lanes(Quad{} + Pixel(colour.R << 16 | colour.B));
        const auto green = Lanes(Quad{} + Pixel(colour.G));
        for (int row = 0; row < Side; row++, corner += stride) {
#pragma GCC unroll 4
            for (int column = 0; column < Columns; column += 4) {
                const Lanes alpha = Load(&alphas[row][2 * column]);
                const Lanes keep = Load(&keeps[row][2 * column]);
                const Lanes old = Load(corner + column);
                const Lanes mixed = Sum((old & 0xFF) * keep, blueAndRed * alpha) >> 8 |
                                    (Sum((old >> 8) * keep, green * alpha) & 0xFF00);
                std::memcpy(corner + column, &mixed, sizeof mixed);
            }
        }
    }

    [[gnu::noinline]] void PaintClipped(Canvas& canvas, int left, int top, Rgba colour) const {
        for (int row = 0; row < Side; row++) {
            for (int column = 0; column < Side; column++) {
                if (keeps[row][2 * column] == Whole)
                    continue;
                colour.A = alphas[row][2 * column];
                if constexpr (Mix == Mixing::Add)
                    canvas.AddPixel(left + column, top + row, colour);
                else
                    canvas.BlendPixel(left + column, top + row, colour);
            }
        }
    }

    // The shares, in 256ths, of the colour and of the old pixel: two lanes for each pixel.
    using Weights = std::array<std::array<std::uint16_t, 2 * Columns>, Side>;
    alignas(Lanes) Weights alphas{};
    alignas(Lanes) Weights keeps{};
    bool fitsLanes = true;
};

/// A stencil to paint around a pixel. `alphaAt` gets the distances from it along the two axes.
template <Mixing Mix, int Radius, typename AlphaAt>
constexpr auto MakeHalo(AlphaAt alphaAt) {
    const auto distance = [](int index) {
        return index < Radius ? Radius - index : index - Radius;
    };
    return Stencil<Mix, 2 * Radius + 1>(
        [&](int column, int row) { return alphaAt(distance(column), distance(row)); });
}

/// Blends the eight neighbours of a pixel.
constexpr auto MakeRing(int sideAlpha, int cornerAlpha) {
    return MakeHalo<Mixing::Blend, 1>([=](int dx, int dy) {
        return std::array{Untouched, sideAlpha, cornerAlpha}[dx + dy];
    });
}
