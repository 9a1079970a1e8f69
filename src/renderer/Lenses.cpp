// The two ways of showing the picture displaced: bent by gravity, and magnified.
#include "renderer/Blocks.h"
#include "renderer/Renderer.h"
#include "simulation/Simulation.h"

namespace {

/// The columns, or the rows, from which a pixel takes its channels. Blue is bent the most, so a
/// strong field splits colours into fringes.
struct Sources {
    int red;
    int green;
    int blue;
    bool visible;
};

/// For the pixels of a block along one axis, on which the field is `extent` long.
std::array<Sources, BlockSize> Bend(int block, float pull, int extent) {
    std::array<Sources, BlockSize> sources;
    for (int i = 0; i < BlockSize; i++) {
        const float centre = block * BlockSize + i + 0.5f;
        const auto bent = [&](float share) { return ToInt(Rounded(centre - share * pull)); };
        const int red = bent(0.75f);
        const int blue = bent(1);
        // Green lies between the two.
        const bool visible = std::min(red, blue) > 0 && std::max(red, blue) < extent;
        sources[i] = {red, bent(0.875f), blue, visible};
    }
    return sources;
}

Pixel SumOfLight(Pixel under, Pixel light) {
    if (under == 0) [[likely]]
        return light;
    const Rgba a = Rgba::FromPixel(under);
    const Rgba b = Rgba::FromPixel(light);
    return Rgba{ClampToByte(a.R + b.R), ClampToByte(a.G + b.G), ClampToByte(a.B + b.B)}.ToPixel();
}

} // namespace

void Renderer::ApplyGravityLensing(const Canvas& source) {
    ForEachBlock([&](int blockX, int blockY) {
        const auto columns = Bend(blockX, world.gravity.gravityX[blockY][blockX], FieldWidth);
        const auto rows = Bend(blockY, world.gravity.gravityY[blockY][blockX], FieldHeight);
        ForEachPixelOfBlock(surface, blockX, blockY, [&](Pixel& pixel, int column, int row) {
            const Sources& x = columns[column];
            const Sources& y = rows[row];
            if (x.visible && y.visible)
                pixel = SumOfLight(pixel, (source.At(x.red, y.red) & 0xFF0000) |
                                              (source.At(x.green, y.green) & 0xFF00) |
                                              (source.At(x.blue, y.blue) & 0xFF));
        });
    });
}

void Renderer::DrawZoom() {
    const int side = zoomSize * zoomFactor;
    surface.ClearRect(zoomWindowX - 1, zoomWindowY - 1, side + 1, side + 1);
    surface.DrawRect(zoomWindowX - 2, zoomWindowY - 2, side + 3, side + 3, {192, 192, 192});
    surface.DrawRect(zoomWindowX - 1, zoomWindowY - 1, side + 1, side + 1, Black);

    // Each square leaves its last column and row black, and those make up a grid.
    for (int row = 0; row < zoomSize; row++) {
        for (int column = 0; column < zoomSize; column++) {
            const int x = zoomScopeX + column;
            const int y = zoomScopeY + row;
            if (surface.Contains(x, y))
                surface.FillRect(zoomWindowX + column * zoomFactor, zoomWindowY + row * zoomFactor,
                                 zoomFactor - 1, zoomFactor - 1, Rgba::FromPixel(surface.At(x, y)));
        }
    }

    const int right = zoomScopeX + zoomSize;
    const int bottom = zoomScopeY + zoomSize;
    for (int y : {zoomScopeY - 1, bottom})
        surface.XorLine(zoomScopeX - 1, y, right, y);
    for (int x : {zoomScopeX - 1, right})
        surface.XorLine(x, zoomScopeY, x, bottom - 1);
}
