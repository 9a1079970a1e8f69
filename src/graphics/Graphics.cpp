/*
 * Adds small RGBA pictures to the surface, picks the scaler for this build, and computes colour
 * gradients. Intermediate float results pass through Rounded step by step, so merging or
 * reordering the arithmetic can change the resulting pixels.
 */
#include "graphics/Graphics.h"

#include "graphics/Scaling.h"
#include "util/Numbers.h"
#include "util/Product.h"

#include <algorithm>

void Graphics::DrawRGBAImage(ByteView picture, int x, int y, float alphaScale) {
    constexpr std::size_t HeaderSize = 2;
    constexpr std::size_t PixelSize = 4;
    if (picture.size() < HeaderSize)
        return;
    const int columns = picture[0];
    const int count = columns * picture[1];
    ByteView rest = picture.subspan(HeaderSize);
    // A cut-off picture is drawn up to its last whole pixel. A width of 0 makes the count 0, so
    // the divisions by `columns` are not reached. With 3 columns, pixel 7 lands at column 1 of row
    // 2.
    for (int i = 0; i < count && rest.size() >= PixelSize; ++i, rest = rest.subspan(PixelSize)) {
        const int alpha = ToInt(Rounded(alphaScale * rest[3]));
        AddPixel(x + i % columns, y + i / columns, {rest[0], rest[1], rest[2], alpha});
    }
}

std::optional<ImageBuffer> Graphics::Resample(const Canvas& source, int newWidth, int newHeight) {
    return (product::IsSse2 ? ScaleLanczos : ScaleBilinear)(source, newWidth, newHeight);
}

std::vector<Pixel> Graphics::GenerateGradient(std::vector<GradientStop> stops, int size) {
    std::stable_sort(stops.begin(), stops.end(),
                     [](GradientStop a, GradientStop b) { return a.position < b.position; });
    std::vector<Pixel> gradient(size);
    // `upper` is the stop that ends the current stretch and `upper - 1` the one that begins it,
    // which is why two stops are required.
    std::size_t upper = 1;
    for (int i = 0; i < size; ++i) {
        // Positions stop short of 1: a size of 4 gives 0, 0.25, 0.5 and 0.75.
        const float position = Rounded(i * Rounded(1.0f / size));
        if (position > stops[upper].position && upper + 1 < stops.size())
            ++upper;
        const GradientStop from = stops[upper - 1];
        const GradientStop to = stops[upper];
        const float span = Rounded(to.position - from.position);
        // The cap gives positions beyond the last stop that stop's colour.
        const float share = std::min(1.0f, Rounded(Rounded(position - from.position) / span));

        const auto mix = [share](int low, int high) {
            return ToInt(Rounded(Rounded(share * high) + Rounded(Rounded(1 - share) * low))) & 0xFF;
        };
        const Rgba low = Rgba::FromPixel(from.colour);
        const Rgba high = Rgba::FromPixel(to.colour);
        gradient[i] = Rgba{mix(low.R, high.R), mix(low.G, high.G), mix(low.B, high.B)}.ToPixel();
    }
    return gradient;
}
