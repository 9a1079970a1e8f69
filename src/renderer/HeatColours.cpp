/*
 * Builds the heat spectrum at compile time, by drawing straight lines between hand-placed colour
 * stops, so that a lookup at run time is a plain array read.
 */
#include "renderer/HeatColours.h"

namespace {

struct Stop {
    int entry;
    Rgba colour;
};

// Entries must rise strictly, since `Between` divides by their distance, and must run from 0 to
// 1023 to fill the table.
constexpr Stop Stops[] = {
    {0, {43, 0, 255}},    {16, {0, 77, 255}},    {32, {0, 135, 255}},  {48, {0, 185, 254}},
    {64, {0, 222, 251}},  {82, {0, 255, 235}},   {96, {0, 255, 212}},  {128, {0, 255, 140}},
    {160, {0, 255, 78}},  {192, {0, 255, 25}},   {224, {28, 255, 6}},  {256, {70, 255, 1}},
    {320, {142, 255, 0}}, {384, {204, 251, 0}},  {432, {237, 236, 0}}, {480, {255, 207, 0}},
    {512, {255, 182, 0}}, {576, {255, 123, 0}},  {640, {255, 65, 0}},  {704, {255, 11, 0}},
    {736, {255, 0, 4}},   {800, {255, 0, 48}},   {864, {255, 0, 102}}, {928, {255, 0, 152}},
    {992, {255, 0, 198}}, {1023, {255, 0, 212}},
};

// Integer division drops the fraction toward zero. Entry 8, halfway between the first two stops,
// gets red 43 - 344 / 16 = 22 and green 77 * 8 / 16 = 38.
constexpr Pixel Between(const Stop& low, const Stop& high, int entry) {
    const auto mix = [&](int from, int to) {
        return from + (to - from) * (entry - low.entry) / (high.entry - low.entry);
    };
    return Rgba{mix(low.colour.R, high.colour.R), mix(low.colour.G, high.colour.G),
                mix(low.colour.B, high.colour.B)}
        .ToPixel();
}

} // namespace

constexpr std::array<Pixel, HeatColourCount> HeatColourTable = [] {
    std::array<Pixel, HeatColourCount> table{};
    for (std::size_t i = 1; i < std::size(Stops); i++)
        for (int entry = Stops[i - 1].entry; entry <= Stops[i].entry; entry++)
            table[entry] = Between(Stops[i - 1], Stops[i], entry);
    return table;
}();
