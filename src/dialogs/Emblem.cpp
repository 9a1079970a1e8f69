#include "dialogs/Emblem.h"

#include "util/Colour.h"
#include "util/Numbers.h"

#include <algorithm>
#include <cmath>

// Each shape is a distance from its outline in pixels, negative inside.
namespace {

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

constexpr Disc Bulb{Middle, 128, 58};
constexpr Disc Bubbles[] = {{72, 150, 6}, {88, 167, 3}, {122, 160, 8}, {137, 142, 4}};
constexpr Disc Grains[] = {{95, 10, 2},  {104, 17, 2}, {98, 27, 2},  {103, 39, 2}, {96, 50, 2},
                           {101, 62, 2}, {97, 75, 2},  {104, 86, 2}, {99, 98, 2}};

float Flask(float x, float y) {
    const float neck = std::max(std::abs(x - Middle) - 17, y - Bulb.y);
    return std::min(neck, Bulb.DistanceTo(x, y));
}

Rgba EmblemAt(float x, float y) {
    constexpr float Mouth = 32;
    Rgba colour = Black.WithAlpha(0);
    const auto paint = [&colour](float distance, Rgba ink) {
        const int cover = ClampToByte(ToInt(255 * (0.5f - distance)));
        if (cover > 0)
            colour = ink.WithAlpha(std::max(cover, colour.A));
    };

    const float interior = Flask(x, y) + 5;
    const float surface = 130 + 3 * std::sin(x / 9);
    const float heap = 108 + 0.8f * std::abs(x - Middle);
    paint(std::max(std::abs(Flask(x, y)) - 2, Mouth - y), Glass);
    paint(std::max(std::abs(std::abs(x - Middle) - 20) - 5, std::abs(y - Mouth) - 2), Glass);
    paint(std::max(interior, heap - y), Sand);
    paint(std::max(interior, surface - y), Mire);
    for (const Disc& bubble : Bubbles)
        paint(std::abs(bubble.DistanceTo(x, y)) - 0.5f, Froth);
    for (const Disc& grain : Grains)
        paint(grain.DistanceTo(x, y), Sand);
    return colour;
}

Bytes DrawEmblem() {
    Bytes picture{Side, Side};
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const Rgba colour = EmblemAt(x + 0.5f, y + 0.5f);
            for (const int channel : {colour.R, colour.G, colour.B, colour.A})
                picture.push_back(static_cast<std::uint8_t>(channel));
        }
    return picture;
}

} // namespace

ByteView Emblem() {
    static const Bytes picture = DrawEmblem();
    return picture;
}
