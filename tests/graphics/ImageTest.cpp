/*
 * Covers resizing, the scalers, the MLi reader and the PNG and PPM writers. Small hand-made
 * pictures have their exact pixels listed, while larger ones come from a seeded random generator
 * and are compared with a second route to the same result. MLi input is built here from raw
 * planes, and PNG output is decoded again through libpng, so neither format is checked merely
 * against the code under test.
 */
#include "graphics/Graphics.h"
#include "graphics/ImageWriters.h"
#include "graphics/Scaling.h"
#include "util/Bzip2.h"
#include "util/Product.h"
#include "util/Random.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <png.h>

namespace {

using testing::Each;
using testing::ElementsAre;
using ui::Point;

// An empty optional makes value() throw, so a refused conversion fails the test instead of passing
// as an empty picture.
std::vector<Pixel> PixelsOf(const std::optional<ImageBuffer>& image) {
    return {image.value().Pixels().begin(), image.value().Pixels().end()};
}

// The number of pixels must be a multiple of the width: the height is rounded down, but the copy
// writes all of them.
ImageBuffer Picture(int width, const std::vector<Pixel>& pixels) {
    ImageBuffer image(width, int(pixels.size()) / width);
    std::copy(pixels.begin(), pixels.end(), image.Pixels().begin());
    return image;
}

ImageBuffer Noise(int width, int height) {
    // Seeding on each call makes equal sizes give equal pictures. The mask below keeps the top
    // byte zero, as the PNG comparison needs.
    rng::Seed(1);
    ImageBuffer image(width, height);
    for (Pixel& pixel : image.Pixels())
        pixel = rng::Next() & 0xFFFFFF;
    return image;
}

// A negative side follows from the other: 384 * 306 / 612 = 192. With the aspect kept, the picture
// fits inside the wanted box, rounding down but not below 1, so 1000x2 becomes 10x1. An image that
// is empty, or a request with a zero or two negative sides, leaves the size alone. So does the
// last case, whose height would be 65535 * 65535, beyond int.
TEST(Resize, ChoosesItsSize) {
    const struct {
        Point from, wanted;
        bool keepAspect;
        Point expected;
    } cases[] = {
        {{612, 384}, {306, -1}, false, {306, 192}}, {{612, 384}, {-1, 96}, false, {153, 96}},
        {{612, 384}, {100, 100}, true, {100, 62}},  {{10, 40}, {20, 20}, true, {5, 20}},
        {{10, 40}, {20, 30}, false, {20, 30}},      {{1000, 2}, {10, 10}, true, {10, 1}},
        {{10, 40}, {-1, -1}, true, {10, 40}},       {{10, 40}, {0, 5}, true, {10, 40}},
        {{0, 40}, {5, 5}, true, {0, 40}},           {{1, 65535}, {65535, -1}, true, {1, 65535}},
    };
    for (const auto& [from, wanted, keepAspect, expected] : cases) {
        for (const bool resample : {false, true}) {
            ImageBuffer image(from.X, from.Y);
            image.Resize(wanted.X, wanted.Y, resample, keepAspect);
            EXPECT_EQ((Point{image.Width(), image.Height()}), expected)
                << wanted.X << ' ' << wanted.Y;
        }
    }
}

TEST(Scaling, NearestPicksPixels) {
    EXPECT_THAT(PixelsOf(ScaleNearest(Picture(3, {1, 2, 3, 4, 5, 6}), 2, 3)),
                ElementsAre(1, 2, 1, 2, 4, 5));
}

TEST(Scaling, BilinearInterpolatesAndRepeatsTheEdge) {
    EXPECT_THAT(PixelsOf(ScaleBilinear(Picture(2, {0, 0xFF, 0x800000, 0x4000}), 4, 4)),
                ElementsAre(0, 0x7F, 0xFF, 0xFF, 0x400000, 0x20103F, 0x207F, 0x207F, 0x800000,
                            0x402000, 0x4000, 0x4000, 0x800000, 0x402000, 0x4000, 0x4000));
}

// Halving goes through 69x41, and doing that step by hand must give identical pixels. At 20x20 the
// samples fall on whole source positions, 5 columns and 3 rows apart, so a single pass has nothing
// to interpolate and equals the nearest-pixel result.
TEST(Scaling, BilinearHalvesInTwoPassesAndThirdsInOne) {
    const ImageBuffer source = Noise(100, 60);
    EXPECT_EQ(PixelsOf(ScaleBilinear(source, 50, 30)),
              PixelsOf(ScaleBilinear(ScaleBilinear(source, 69, 41).value(), 50, 30)));
    EXPECT_EQ(PixelsOf(ScaleBilinear(source, 20, 20)), PixelsOf(ScaleNearest(source, 20, 20)));
    EXPECT_EQ(PixelsOf(ScaleBilinear(source, 100, 60)), PixelsOf(source));
    EXPECT_FALSE(ScaleBilinear(source, 100, 30));
}

TEST(Scaling, FlatColourStaysExact) {
    const ImageBuffer flat = Picture(30, std::vector<Pixel>(900, 0xFF8001));
    for (const auto scale : {ScaleBilinear, ScaleLanczos}) {
        for (const Point size : {Point{1, 1}, {15, 7}, {13, 47}})
            EXPECT_THAT(PixelsOf(scale(flat, size.X, size.Y)), Each(0xFF8001));
        EXPECT_FALSE(scale(flat, 0, 5));
    }
}

// Four source columns make one output column, so blue alternating between 200 and 0 must average
// to 100, and the red edge at 128 must land at 32. Red may ripple by 25 near the edge, but
// mirrored columns must add up to 255, which a shifted edge would break.
TEST(Scaling, LanczosAveragesFineDetailAndKeepsEdgesInPlace) {
    ImageBuffer source(256, 4);
    source.FillRect(128, 0, 128, 4, {255, 0, 0});
    for (int x = 0; x < source.Width(); x += 2) {
        for (int y = 0; y < source.Height(); ++y)
            source.At(x, y) |= 200;
    }
    const auto row = PixelsOf(ScaleLanczos(source, 64, 1));
    for (int x = 16; x < 48; ++x) {
        const Rgba colour = Rgba::FromPixel(row[x]);
        EXPECT_NEAR(colour.R, x < 32 ? 0 : 255, 25) << x;
        EXPECT_EQ(colour.G, 0) << x;
        EXPECT_EQ(colour.B, 100) << x;
        EXPECT_NEAR(colour.R + Rgba::FromPixel(row[63 - x]).R, 255, 1) << x;
    }
}

TEST(Scaling, TheBuildPicksTheScaler) {
    // Bilinear passes cannot halve one side alone.
    EXPECT_EQ(Graphics::Resample(Noise(8, 8), 8, 4).has_value(), product::IsSse2);
}

// The sizes are stored low byte first, and inserting the ints into the byte vector keeps their low
// 8 bits: 300 becomes 0x2C, 0x01. The planes are not checked against the size, so the failure
// cases can pass the wrong amount.
Bytes MLiFile(int width, int height, const Bytes& planes) {
    Bytes file = Bzip2Compress(planes).data;
    const std::array<int, 8> header{'M', 'L', 'i', '?', width, width >> 8, height, height >> 8};
    file.insert(file.begin(), header.begin(), header.end());
    return file;
}

TEST(MLi, JoinsThePlanes) {
    EXPECT_THAT(PixelsOf(Graphics::ReadMLi(MLiFile(2, 1, {1, 2, 3, 4, 5, 6}))),
                ElementsAre(0x010305, 0x020406));
    EXPECT_EQ(Graphics::ReadMLi(MLiFile(0, 300, {})).value().Height(), 300);
}

// A 1x1 picture needs 3 bytes: with 4 the output buffer overflows inside bzip2, which reports -8,
// and with 2 the length check fails.
TEST(MLi, SaysWhyItFails) {
    const std::pair<Bytes, std::string> cases[] = {
        {Bytes(15), "Image empty\n"},
        {Bytes(16), "Image header invalid\n"},
        {MLiFile(1, 1, Bytes(4)), "Decompression failure, -8\n"},
        {MLiFile(1, 1, Bytes(2)), "Result buffer size mismatch, 2 != 3\n"},
        {MLiFile(65535, 65535, Bytes(3)), "Image too large\n"},
    };
    for (const auto& [file, message] : cases) {
        testing::internal::CaptureStdout();
        // The result is kept until the capture has ended, so that a failed expectation is not
        // swallowed by the captured output.
        const bool decoded = Graphics::ReadMLi(file).has_value();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), message);
        EXPECT_FALSE(decoded);
    }
}

std::optional<ImageBuffer> DecodeWithLibpng(ByteView file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size()))
        return std::nullopt;
    // In this byte order a little-endian 32-bit value reads 0xAARRGGBB, which matches Pixel once
    // the alpha is masked off below.
    png.format = PNG_FORMAT_BGRA;
    ImageBuffer image(png.width, png.height);
    if (!png_image_finish_read(&png, nullptr, image.Pixels().data(), 0, nullptr))
        return std::nullopt;
    for (Pixel& pixel : image.Pixels())
        pixel &= 0xFFFFFF;
    return image;
}

TEST(ImageWriters, PngIsReadBackByAnotherDecoder) {
    for (const Point size : {Point{1, 1}, {2, 3}, {WindowWidth, WindowHeight}}) {
        const ImageBuffer image = Noise(size.X, size.Y);
        const Bytes file = EncodePng(image).value();
        const auto decoded = DecodeWithLibpng(file);
        EXPECT_EQ(decoded.value().Width(), size.X);
        EXPECT_EQ(PixelsOf(decoded), PixelsOf(image));
        EXPECT_TRUE(AsText(file).ends_with("IEND\xAE\x42\x60\x82"));
    }
    EXPECT_FALSE(EncodePng(ImageBuffer(0, 5)));
}

// The channel values are the letters a to f, and the 0xFF in the top byte of the second pixel must
// not reach the file.
TEST(ImageWriters, PpmIsAHeaderAndRawChannels) {
    EXPECT_EQ(AsText(EncodePpm(Picture(2, {0x616263, 0xFF646566}))), "P6\n2 1\n255\nabcdef");
}

} // namespace
