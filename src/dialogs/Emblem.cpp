/*
 * Draws two pictures from formulas and hands out their bytes. `Draw` asks a colour function about
 * the centre of each pixel; that function works out distances to shapes and lays inks on a `Spot`,
 * later ones over earlier ones. Distances combine by rule: `min` joins two shapes, `max` keeps
 * their overlap, and negating one cuts it out. Each picture is drawn on the first request and
 * kept.
 */
#include "dialogs/Emblem.h"

#include "util/Colour.h"
#include "util/Numbers.h"

#include <algorithm>
#include <cmath>

// Each shape is a distance from its outline in pixels, negative inside.
namespace {

// Written as one byte in the picture's header, so it cannot exceed 255.
constexpr int Side = 200;
constexpr float Middle = Side / 2.0f;

constexpr Rgba Glass{190, 215, 235};
constexpr Rgba Mire{60, 150, 90};
constexpr Rgba Froth{170, 235, 180};
constexpr Rgba Sand{255, 210, 120};

struct Disc {
    float x, y, radius;

    float DistanceTo(float px, float py) const { return std::hypot(px - x, py - y) - radius; }
};

/// One pixel, onto which the shapes are laid from the back to the front.
struct Spot {
    Rgba colour = Black.WithAlpha(0);

    // Turns distance into opacity over one pixel of edge: -0.5 or less gives 255, 0 about half,
    // 0.5 or more nothing. The ink replaces the old colour without blending, and the larger alpha
    // is kept so that a soft edge over an opaque shape leaves no see-through seam.
    void Paint(float distance, Rgba ink) {
        const int cover = ClampToByte(ToInt(255 * (0.5f - distance)));
        if (cover > 0)
            colour = ink.WithAlpha(std::max(cover, colour.A));
    }
};

constexpr Disc Bulb{Middle, 128, 58};
constexpr Disc Bubbles[] = {{72, 150, 6}, {88, 167, 3}, {122, 160, 8}, {137, 142, 4}};
constexpr Disc Grains[] = {{95, 10, 2},  {104, 17, 2}, {98, 27, 2},  {103, 39, 2}, {96, 50, 2},
                           {101, 62, 2}, {97, 75, 2},  {104, 86, 2}, {99, 98, 2}};

float Flask(float x, float y) {
    // A strip 34 pixels wide that ends at the bulb's centre, where the disc takes over.
    const float neck = std::max(std::abs(x - Middle) - 17, y - Bulb.y);
    return std::min(neck, Bulb.DistanceTo(x, y));
}

Rgba EmblemAt(float x, float y) {
    constexpr float Mouth = 32;
    Spot spot;
    // Adding 5 moves the outline 5 pixels inwards, which leaves room for the glass.
    const float interior = Flask(x, y) + 5;
    const float surface = 130 + 3 * std::sin(x / 9);
    // Y grows downwards, so the heap peaks at 108 in the middle and is lower to the sides: 20
    // pixels off centre it starts at 124.
    const float heap = 108 + 0.8f * std::abs(x - Middle);
    spot.Paint(std::max(std::abs(Flask(x, y)) - 2, Mouth - y), Glass);
    // The lip: two bars, 15 to 25 pixels either side of the middle and 4 high.
    spot.Paint(std::max(std::abs(std::abs(x - Middle) - 20) - 5, std::abs(y - Mouth) - 2), Glass);
    spot.Paint(std::max(interior, heap - y), Sand);
    // Laid after the sand, so it hides the part of the heap below the surface.
    spot.Paint(std::max(interior, surface - y), Mire);
    for (const Disc& bubble : Bubbles)
        spot.Paint(std::abs(bubble.DistanceTo(x, y)) - 0.5f, Froth);
    for (const Disc& grain : Grains)
        spot.Paint(grain.DistanceTo(x, y), Sand);
    return spot.colour;
}

Rgba UploadEmblemAt(float x, float y) {
    constexpr Rgba Cloud{150, 150, 160};
    constexpr Rgba Arrow{70, 210, 90};
    constexpr Disc Puffs[] = {{54, 68, 22}, {86, 46, 32}, {124, 52, 26}, {150, 70, 20}};
    const float offCentre = std::abs(x - Middle);
    const auto block = [&](float halfWidth, float top, float bottom) {
        return std::max({offCentre - halfWidth, top - y, y - bottom});
    };

    float cloud = block(48, 60, 90);
    for (const Disc& puff : Puffs)
        cloud = std::min(cloud, puff.DistanceTo(x, y));
    // The inner block starts above the outer one, so the cut leaves the box open at the top, with
    // walls 8 thick and a floor from 164 to 186.
    const float box = std::max(block(46, 138, 186), -block(38, 130, 164));
    // The tip is at 54 and each row down is a pixel wider on both sides, to 84. The factor 0.7,
    // about one over the root of two, makes this slanted measure a true distance.
    const float arrowHead = std::max(0.7f * (offCentre - (y - 54)), y - 84);
    const float arrow = std::min(arrowHead, block(11, 80, 154));

    Spot spot;
    spot.Paint(cloud, Cloud);
    spot.Paint(box, White);
    spot.Paint(arrow, Arrow);
    return spot.colour;
}

Bytes Draw(Rgba (*colourAt)(float x, float y)) {
    constexpr std::size_t HeaderSize = 2;
    constexpr std::size_t PixelSize = 4;
    // The width and the height, then each pixel as red, green, blue and alpha.
    Bytes picture{Side, Side};
    // 2 + 40000 * 4 = 160002 bytes, so the loop never reallocates.
    picture.reserve(HeaderSize + std::size_t{Side * Side} * PixelSize);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const Rgba colour = colourAt(x + 0.5f, y + 0.5f);
            for (const int channel : {colour.R, colour.G, colour.B, colour.A})
                picture.push_back(static_cast<std::uint8_t>(channel));
        }
    return picture;
}

} // namespace

ByteView Emblem() {
    // Static, because the returned view does not own the bytes and must outlive the call.
    static const Bytes picture = Draw(EmblemAt);
    return picture;
}

ByteView UploadEmblem() {
    static const Bytes picture = Draw(UploadEmblemAt);
    return picture;
}
