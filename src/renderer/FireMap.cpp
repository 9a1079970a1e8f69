#include "renderer/FireMap.h"

#include "util/Numbers.h"

#include <cmath>

namespace {

constexpr int BellSide = 8;

/// The glow of one cell, which lies at (4, 4) of the bell.
float Bell(int column, int row) {
    if (column < 0 || column >= BellSide || row < 0 || row >= BellSide)
        return 0;
    const int dx = column - BellSide / 2;
    const int dy = row - BellSide / 2;
    return Rounded(static_cast<float>(std::exp(-(dx * dx + dy * dy) / 10.0)));
}

} // namespace

FireMap::FireMap() : fireKernel(MakeKernel(1)) {}

void FireMap::Clear() {
    fireRed = fireGreen = fireBlue = {};
    lit = {};
}

void FireMap::SetIntensity(float intensity) {
    fireKernel = MakeKernel(intensity);
}

FireMap::Kernel FireMap::MakeKernel(float intensity) {
    const float alphaPerCell = Rounded(intensity * (255.0f / (BlockSize * BlockSize)));
    return Kernel([&](int column, int row) {
        float sum = 0;
        for (int y = 0; y < BlockSize; y++)
            for (int x = 0; x < BlockSize; x++)
                sum = Rounded(sum + Bell(column - x, row - y));
        return std::clamp(ToInt(Rounded(alphaPerCell * sum)), 0, StrongestAlpha);
    });
}

void FireMap::Spread(Canvas& target) const {
    for (int y = 1; y <= BlocksHigh; y++) {
        if (!lit[y])
            continue;
        for (int x = 1; x <= BlocksWide; x++) {
            const Rgba fire{fireRed[y][x], fireGreen[y][x], fireBlue[y][x]};
            // One block for the border, and one for the kernel's reach.
            if (fire != Black)
                fireKernel.Paint(target, (x - 2) * BlockSize, (y - 2) * BlockSize, fire);
        }
    }
}

void FireMap::Fade() {
    for (int y = 1; y <= BlocksHigh; y++) {
        if (!lit[y - 1] && !lit[y] && !lit[y + 1])
            continue;
        lit[y] = false;
        for (Channel* channel : {&fireRed, &fireGreen, &fireBlue})
            lit[y] |= FadeRow((*channel)[y - 1], (*channel)[y], (*channel)[y + 1]);
    }
}

// Fire fades in place: a block sees the new values above it and to its left, and the old ones
// elsewhere. Only the left neighbour has to be waited for, so the rest is summed beforehand.
bool FireMap::FadeRow(const Row& above, Row& row, const Row& below) {
    constexpr int Loss = 4;
    std::array<std::uint16_t, std::tuple_size_v<Row> - 2> sums;
    for (std::size_t x = 0; x < sums.size(); x++)
        sums[x] = above[x] + above[x + 1] + above[x + 2] + 8 * row[x + 1] + row[x + 2] + below[x] +
                  below[x + 1] + below[x + 2];

    int left = 0;
    int remains = 0;
    for (int x = 0; x < BlocksWide; x++) {
        left = std::max(((sums[x] + left) >> 4) - Loss, 0);
        row[x + 1] = left;
        remains |= left;
    }
    return remains != 0;
}
