/*
 * Computes the table while compiling, by running five fades one after another. Each holds one
 * channel at 255 and steps a second through the listed levels, while the third stays at 0.
 * ConvertOldSpark picks entries by index, so their order matters as much as the colours.
 */
#include "simulation/saves/FireworkColours.h"

#include <initializer_list>

constexpr std::array<Pixel, 200> FireworkColourTable = [] {
    constexpr Pixel Red = 0x010000;
    constexpr Pixel Green = 0x000100;
    constexpr Pixel Blue = 0x000001;

    std::array<Pixel, 200> table{};
    std::size_t filled = 0;
    const auto fade = [&](Pixel full, Pixel changing, std::initializer_list<Pixel> levels) {
        // The first entry is 0x0000FF + 0xFF0000 = 0xFF00FF. The lists hold 200 levels in all: one
        // more would make `at` throw, which stops the build, and one fewer would leave a zero
        // entry at the end.
        for (const Pixel level : levels)
            table.at(filled++) = full * 255 + changing * level;
    };
    fade(Blue, Red, {255, 255, 252, 248, 243, 238, 233, 228, 221, 216, 210, 203, 196, 189,
                     181, 173, 166, 158, 150, 142, 135, 126, 119, 110, 102, 94,  86,  79,
                     71,  64,  57,  50,  43,  37,  30,  25,  20,  15,  10,  6,   1});
    fade(Blue, Green, {1,   5,   9,   14,  19,  24,  30,  36,  42,  48,  55,  62,  69,  77,
                       85,  92,  100, 108, 116, 124, 132, 141, 149, 157, 164, 172, 179, 187,
                       194, 201, 208, 215, 221, 227, 233, 237, 242, 246, 251, 254});
    fade(Green, Blue, {252, 248, 244, 240, 234, 229, 223, 217, 211, 204, 197, 189, 183, 175,
                       167, 160, 151, 143, 136, 128, 119, 111, 104, 95,  87,  80,  72,  65,
                       58,  51,  45,  38,  32,  26,  21,  16,  11,  7,   3,   0});
    fade(Green, Red, {4,   8,   13,  17,  23,  29,  35,  40,  47,  54,  61,  68,  75,
                      83,  90,  98,  107, 114, 123, 130, 138, 146, 154, 163, 170, 177,
                      186, 193, 200, 207, 213, 219, 225, 231, 236, 241, 246, 250, 254});
    fade(Red, Green, {253, 249, 245, 241, 235, 230, 224, 219, 212, 206, 199, 191, 184, 177,
                      169, 161, 153, 145, 137, 130, 121, 113, 106, 97,  89,  82,  74,  67,
                      60,  52,  46,  40,  34,  27,  22,  16,  12,  8,   4,   0});
    return table;
}();
