// What covers the whole field: air, gravity, the grid and the flash of an explosion.
#include "renderer/Blocks.h"
#include "renderer/HeatColours.h"
#include "renderer/Renderer.h"
#include "simulation/Simulation.h"

#include <cmath>

namespace {

// Red stands for positive pressure and blue for negative, which is why blue is scaled from the
// negated value.
Rgba PressureColour(const Air& air, int x, int y) {
    const float pressure = air.pressure[y][x];
    return {ScaleToByte(pressure, 0, 8), 0, ScaleToByte(-pressure, 0, 8)};
}

// Red and blue show the size of the horizontal and vertical speed without their direction. Green
// is scaled from the signed pressure.
Rgba VelocityColour(const Air& air, int x, int y) {
    return {ScaleToByte(std::abs(air.velocityX[y][x]), 0, 8), ScaleToByte(air.pressure[y][x], 0, 8),
            ScaleToByte(std::abs(air.velocityY[y][x]), 0, 8)};
}

// Dims the spectrum to 70 percent: a channel of 255 becomes 178.
Rgba AirHeatColour(const Air& air, int x, int y) {
    const auto dim = [](int channel) { return static_cast<int>(Rounded(channel * 0.7f)); };
    const Rgba heat = HeatColour(air.airHeat[y][x]);
    return {dim(heat.R), dim(heat.G), dim(heat.B)};
}

// The unequal ranges tell directions apart: horizontal speed gives more green than magenta, and
// vertical speed the reverse. Pressure then tips magenta toward red if positive and toward blue if
// negative. The sums can pass 255, hence the clamping at the end.
Rgba CombinedColour(const Air& air, int x, int y) {
    const float speedX = std::abs(air.velocityX[y][x]);
    const float speedY = std::abs(air.velocityY[y][x]);
    const float pressure = air.pressure[y][x];
    const int magenta = ScaleToByte(speedX, 0, 24) + ScaleToByte(speedY, 0, 20);
    const int green = ScaleToByte(speedX, 0, 20) + ScaleToByte(speedY, 0, 24);
    return {ClampToByte(magenta + ScaleToByte(pressure, 0, 16)), ClampToByte(green),
            ClampToByte(magenta + ScaleToByte(-pressure, 0, 16))};
}

// Works out the colour once per block and overwrites its pixels, so whatever was drawn there
// before is lost.
template <auto ColourOf>
void FillBlocks(Canvas& target, const Air& air) {
    ForEachBlock([&](int x, int y) {
        const Pixel colour = ColourOf(air, x, y).ToPixel();
        ForEachPixelOfBlock(target, x, y, [colour](Pixel& pixel, int, int) { pixel = colour; });
    });
}

} // namespace

void Renderer::DrawAir(Canvas& target) const {
    // Applies even when another air display is chosen as well: without ambient heat, the air heat
    // bit suppresses them all.
    if ((displayMode & DISPLAY_AIRH) && !world.ambientHeat)
        return;
    // Only one display is drawn, since each would overwrite the last. With several bits set, this
    // order decides.
    if (displayMode & DISPLAY_AIRP)
        FillBlocks<PressureColour>(target, world.air);
    else if (displayMode & DISPLAY_AIRV)
        FillBlocks<VelocityColour>(target, world.air);
    else if (displayMode & DISPLAY_AIRH)
        FillBlocks<AirHeatColour>(target, world.air);
    else if (displayMode & DISPLAY_AIRC)
        FillBlocks<CombinedColour>(target, world.air);
}

void Renderer::DrawGravityField(Canvas& target) const {
    if (!gravityFieldShown)
        return;
    constexpr float Faintest = 0.001f;
    constexpr int TrailLength = 4;
    constexpr int AlwaysWhite = 0xFFFF;
    ForEachBlock([&](int x, int y) {
        const float pullX = world.gravity.gravityX[y][x];
        const float pullY = world.gravity.gravityY[y][x];
        // Written as a negation so that a block whose pulls are both NaN is skipped too.
        if (!(std::abs(pullX) > Faintest || std::abs(pullY) > Faintest))
            return;
        // Pulls of 0.5 and -0.25 give a strength of 0.75 * 20 = 15.
        const float strength = Rounded(Rounded(std::abs(pullX) + std::abs(pullY)) * 20);
        const int grey = std::min(ToInt(strength), AlwaysWhite);
        // The dots trail away from the block's corner against the pull, half a pull apart. A
        // `pullX` of 3 puts them 1.5, 3, 4.5 and 6 cells to the left.
        for (int step = 1; step <= TrailLength; step++)
            target.AddPixel(CellOf(x * BlockSize - step * pullX / 2),
                            CellOf(y * BlockSize - step * pullY / 2), {grey, grey, grey});
    });
}

void Renderer::DrawGrid(Canvas& target) const {
    // A spacing of zero would keep the loops below from ever ending.
    if (gridSize == 0)
        return;
    constexpr Rgba Line{100, 100, 100, 80};
    // A negative size counts like a positive one. Clamping comes first, so that neither `abs` nor
    // the product can overflow.
    const int spacing = BlockSize * std::abs(std::clamp(gridSize, -BlocksWide, BlocksWide));
    for (int y = 0; y < FieldHeight; y += spacing)
        target.FillRect(0, y, FieldWidth, 1, Line);
    for (int x = 0; x < FieldWidth; x += spacing)
        target.FillRect(x, 0, 1, FieldHeight, Line);
}

void Renderer::DrawExplosionFlash(Canvas& target) const {
    if (!(renderMode & EFFECT) || world.empFlash <= 0)
        return;
    constexpr int Brightest = 40;
    // The cap bounds the colour as well as the alpha: at 40, red is 100 and green 160, and they
    // stay there however large `empFlash` is.
    const int flash = std::min(world.empFlash, Brightest);
    const int alpha = ToInt(Rounded(flash * 2.318181818181818));
    target.FillRect(0, 0, FieldWidth, FieldHeight,
                    {flash * 5 / 2, flash * 3 / 2 + 100, 255, alpha});
}

void Renderer::DrawGravityZones(Canvas& target) const {
    if (!gravityZonesShown)
        return;
    constexpr Rgba Stripe{255, 200, 0, 120};
    constexpr Rgba Ground{32, 32, 32, 120};
    ForEachBlock([&](int x, int y) {
        if (!world.gravity.ActsOn(x, y))
            return;
        // `column` and `row` count within the block, so the stripe is its diagonal, and diagonally
        // adjacent zones join into one line.
        ForEachPixelOfBlock(target, x, y, [&](Pixel& pixel, int column, int row) {
            pixel = Blended(pixel, column == row ? Stripe : Ground);
        });
    });
}
