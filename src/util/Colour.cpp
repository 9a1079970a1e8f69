#include "util/Colour.h"

#include "util/Numbers.h"

#include <algorithm>
#include <cmath>

// The results are truncated, so every step is rounded to single precision: otherwise the two builds
// would disagree by one on many colours.

namespace {

float Fraction(int channel) {
    return Rounded(channel * Rounded(1.0f / 255));
}

int Channel(float fraction) {
    return ToInt(Rounded(fraction * 255));
}

} // namespace

void HsvToRgb(int h, int s, int v, int& r, int& g, int& b) {
    const float sector = Rounded(h * Rounded(1.0f / 60));
    const float chroma = Rounded(Fraction(v) * Fraction(s));
    const float ramp = Rounded(1 - std::abs(Rounded(std::fmod(sector, 2.0f) - 1)));
    const int strong = Channel(chroma);
    const int weak = Channel(Rounded(chroma * ramp));
    const Rgba bySector[] = {{strong, weak, 0}, {weak, strong, 0}, {0, strong, weak},
                             {0, weak, strong}, {weak, 0, strong}, {strong, 0, weak}};

    const Rgba hue = sector < 6 ? bySector[std::max(ToInt(sector), 0)] : Rgba{r, g, b};
    const int grey = Channel(Rounded(Fraction(v) - chroma));
    r = hue.R + grey;
    g = hue.G + grey;
    b = hue.B + grey;
}

void RgbToHsv(int r, int g, int b, int& h, int& s, int& v) {
    const float red = Fraction(r);
    const float green = Fraction(g);
    const float blue = Fraction(b);
    const auto [least, most] = std::minmax({red, green, blue});
    v = Channel(most);
    if (least == most) {
        h = s = 0;
        return;
    }

    // The weakest channel names the sector opposite it; the other two say how far off that it lies.
    const int sector = red == least ? 3 : blue == least ? 1 : 5;
    const float lean = Rounded(sector == 3 ? green - blue : sector == 1 ? red - green : blue - red);
    const float range = Rounded(most - least);
    h = ToInt(Rounded(60 * Rounded(sector - Rounded(lean / range))));
    s = Channel(Rounded(range / most));
}
