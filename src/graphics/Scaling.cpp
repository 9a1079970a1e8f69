/*
 * Scales a canvas into a new picture by nearest pixel, bilinear mixing or a Lanczos filter. Each
 * scaler asks CanScale first, so the code after it can divide by the sides and index the source.
 * The two smooth ones work out positions or weights for each axis separately and combine them per
 * output pixel. The bilinear one may run its pass repeatedly on ever smaller pictures.
 */
#include "graphics/Scaling.h"

#include "util/Numbers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace {

bool CanScale(const Canvas& source, int width, int height) {
    return !source.Pixels().empty() && width > 0 && height > 0 &&
           ImageBuffer::CanHold(width, height);
}

/// The two source pixels, along one axis, that an output pixel lies between.
struct Between {
    int low;
    int high;
    // The share of `high`, from 0 up to but not including 1.
    float fraction;
};

std::vector<Between> BilinearSamples(int sourceSide, int side) {
    // Source pixels per output pixel. Going from 4 to 8 gives 0.5, so output 7 lies at 3.5: `low`
    // is 3, and `high` would be 4 but is held at 3.
    const float scale = Rounded(float(sourceSide * (1.0 / side)));
    std::vector<Between> samples(side);
    for (int i = 0; i < side; ++i) {
        const float position = Rounded(scale * i);
        // Rounding may carry the position to the end of the source, hence the limit on `low` as
        // well.
        const int low = std::min(ToInt(position), sourceSide - 1);
        samples[i] = {low, std::min(low + 1, sourceSide - 1), position - std::floor(position)};
    }
    return samples;
}

/// In this form equal ends give exactly that value, so flat colours survive the truncation.
float Mix(float low, float high, float fraction) {
    return low + (high - low) * fraction;
}

Pixel Interpolate(const Canvas& source, Between x, Between y) {
    Pixel pixel = 0;
    for (const int shift : {0, 8, 16}) {
        // Mixes along x in the two neighbouring rows, then between the two results along y.
        // Truncation comes once, at the end.
        const auto alongRow = [&](int row) {
            return Mix(source.At(x.low, row) >> shift & 0xFF,
                       source.At(x.high, row) >> shift & 0xFF, x.fraction);
        };
        pixel |= Pixel(Mix(alongRow(y.low), alongRow(y.high), y.fraction)) << shift;
    }
    return pixel;
}

ImageBuffer BilinearPass(const Canvas& source, int width, int height) {
    const auto columns = BilinearSamples(source.Width(), width);
    const auto rows = BilinearSamples(source.Height(), height);
    ImageBuffer result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            result.At(x, y) = Interpolate(source, columns[x], rows[y]);
    }
    return result;
}

bool IsNearPowerOfTwo(int sourceSide, int side) {
    // True for 210 to 100, with ratio 2 and remainder 10, but not for 300 to 100, with ratio 3,
    // nor for 225 to 100, with remainder 25. A ratio of 0 means the side grows, and passes if it
    // grows at least tenfold.
    const unsigned whole = sourceSide / side;
    const bool smallFraction = sourceSide % side <= side / 10;
    return smallFraction && (whole == 0 || std::has_single_bit(whole));
}

/// Just under seven tenths of `side`, but no further than `target`.
int NextSide(int side, int target) {
    // The -1 makes the result smaller than `side` even when rounding has no effect: 100 gives 69.
    // A side that is to grow, or is already there, gets `target` at once.
    return std::max(int((7 * std::int64_t(side) - 1) / 10), target);
}

/// A colour with channels that a filter may push outside 0..255 for the time being.
struct Sample {
    float red = 0;
    float green = 0;
    float blue = 0;

    static Sample FromPixel(Pixel pixel) {
        const Rgba colour = Rgba::FromPixel(pixel);
        return {float(colour.R), float(colour.G), float(colour.B)};
    }
    Pixel ToPixel() const {
        // Adding a half rounds to the nearest value. Clamping waits until both axes are summed, so
        // that overshoot in one can still cancel against the other.
        const auto channel = [](float value) { return ClampToByte(ToInt(value + 0.5f)); };
        return Rgba{channel(red), channel(green), channel(blue)}.ToPixel();
    }
    void Add(Sample other, float weight) {
        red += other.red * weight;
        green += other.green * weight;
        blue += other.blue * weight;
    }
};

/// One source pixel's share, along one axis, in an output pixel.
struct Tap {
    int index;
    // May be negative; the weights for one output pixel add up to about 1.
    float weight;
};

constexpr double Lobes = 12;
// Unless the side shrinks, the filter reaches 12 * 0.75 = 9 source pixels to either side.
constexpr double FilterScale = 0.75;

double Sinc(double x) {
    // The limit at 0 is 1, where the division itself would give NaN.
    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

std::vector<Tap> LanczosTaps(int sourceSide, int side, int output) {
    const double ratio = double(sourceSide) / side;
    // When reducing, the filter widens with the ratio so that it covers all the source pixels that
    // merge into one.
    const double stretch = std::max(ratio, 1.0) * FilterScale;
    // Lines up pixel centres: from 4 to 2, output 0 is centred at 0.5 * 2 - 0.5 = 0.5, midway
    // between source pixels 0 and 1.
    const double centre = (output + 0.5) * ratio - 0.5;
    const int last = ToInt(std::floor(centre + Lobes * stretch));

    std::vector<Tap> taps;
    double total = 0;
    for (int i = ToInt(std::ceil(centre - Lobes * stretch)); i <= last; ++i) {
        const double distance = (i - centre) / stretch;
        const double weight = Sinc(distance) * Sinc(distance / Lobes);
        // Positions beyond an edge count towards the edge pixel. As `i` rises, equal indexes
        // follow one another, so comparing with the last tap is enough to merge them.
        const int index = std::clamp(i, 0, sourceSide - 1);
        if (taps.empty() || taps.back().index != index)
            taps.push_back({index, 0});
        taps.back().weight += float(weight);
        total += weight;
    }
    // The cut-off filter's weights do not add up to exactly 1; without this division flat areas
    // would change in brightness.
    for (Tap& tap : taps)
        tap.weight /= float(total);
    return taps;
}

} // namespace

std::optional<ImageBuffer> ScaleNearest(const Canvas& source, int width, int height) {
    if (!CanScale(source, width, height))
        return std::nullopt;
    ImageBuffer result(width, height);
    for (int y = 0; y < height; ++y) {
        // Rounds down, so going from 6 rows to 3 takes rows 0, 2 and 4. The product is formed in
        // 64 bits to keep it from overflowing.
        const auto row = source.Row(int(std::int64_t(y) * source.Height() / height));
        for (int x = 0; x < width; ++x)
            result.At(x, y) = row[x * row.size() / width];
    }
    return result;
}

std::optional<ImageBuffer> ScaleBilinear(const Canvas& source, int width, int height) {
    if (!CanScale(source, width, height))
        return std::nullopt;
    if (width == source.Width() && height == source.Height())
        return ImageBuffer(source);

    const bool reduces = width < source.Width() || height < source.Height();
    // One side near a power of two is enough to choose the repeated passes.
    if (!reduces ||
        !(IsNearPowerOfTwo(source.Width(), width) || IsNearPowerOfTwo(source.Height(), height)))
        return BilinearPass(source, width, height);
    if (width == source.Width() || height == source.Height())
        return std::nullopt;

    ImageBuffer image(source);
    // A side going from 400 to 100 passes through 279, 195 and 136. A side that arrives first
    // stays put while the other catches up, and since NextSide makes progress each time, the loop
    // ends.
    while (image.Width() != width || image.Height() != height)
        image =
            BilinearPass(image, NextSide(image.Width(), width), NextSide(image.Height(), height));
    return image;
}

std::optional<ImageBuffer> ScaleLanczos(const Canvas& source, int width, int height) {
    if (!CanScale(source, width, height))
        return std::nullopt;
    // The column weights are the same for every output row, so they are worked out once.
    std::vector<std::vector<Tap>> columnTaps;
    columnTaps.reserve(width);
    for (int x = 0; x < width; ++x)
        columnTaps.push_back(LanczosTaps(source.Width(), width, x));

    ImageBuffer result(width, height);
    std::vector<Sample> line;
    for (int y = 0; y < height; ++y) {
        // Holds the source rows merged for this output row, still at the source's width; the loop
        // over x then merges along it. It must start from zero for each row.
        line.assign(source.Width(), {});
        for (const Tap tap : LanczosTaps(source.Height(), height, y)) {
            const auto row = source.Row(tap.index);
            for (std::size_t x = 0; x < row.size(); ++x)
                line[x].Add(Sample::FromPixel(row[x]), tap.weight);
        }
        for (int x = 0; x < width; ++x) {
            Sample sum;
            for (const Tap tap : columnTaps[x])
                sum.Add(line[tap.index], tap.weight);
            result.At(x, y) = sum.ToPixel();
        }
    }
    return result;
}
