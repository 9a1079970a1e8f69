#pragma once

#include "renderer/Stencil.h"

/// The glow of fire. Particles and walls feed a colour for each block, which is spread over the
/// pixels around the block, seeps into the neighbouring blocks and fades from frame to frame.
class FireMap {
public:
    /// The alpha at which `Add` takes a colour as it is.
    static constexpr int WholeColour = 256;

    FireMap();

    void Clear();
    void SetIntensity(float intensity);

    // Each feeds the block (x, y).
    void Blend(int x, int y, Rgba fire) {
        Feed(x, y, fire,
             [a = fire.A](int old, int fed) { return (old * (255 - a) + fed * a) >> 8; });
    }
    void Add(int x, int y, Rgba fire) {
        Feed(x, y, fire,
             [a = fire.A](int old, int fed) { return std::min(old + (fed * a >> 8), 255); });
    }

    void Spread(Canvas& target) const;
    void Fade();

private:
    /// One channel, inside a dark border that gives every block eight neighbours.
    using Row = std::array<std::uint8_t, (BlocksWide + 2 + 15) / 16 * 16 + 2>;
    using Channel = std::array<Row, BlocksHigh + 2>;
    using Kernel = Stencil<Mixing::Add, 3 * BlockSize>;

    static Kernel MakeKernel(float intensity);
    static bool FadeRow(const Row& above, Row& row, const Row& below);

    template <typename Rule>
    void Feed(int x, int y, Rgba fire, Rule rule) {
        const auto feed = [&](std::uint8_t& value, int fed) { value = rule(value, fed); };
        feed(fireRed[y + 1][x + 1], fire.R);
        feed(fireGreen[y + 1][x + 1], fire.G);
        feed(fireBlue[y + 1][x + 1], fire.B);
        lit[y + 1] = true;
    }

    Channel fireRed{};
    Channel fireGreen{};
    Channel fireBlue{};
    /// False for the rows that are known to be dark in all three channels.
    std::array<bool, BlocksHigh + 2> lit{};
    Kernel fireKernel;
};
