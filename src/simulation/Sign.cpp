#include "simulation/Sign.h"

#include "graphics/Graphics.h"
#include "simulation/Simulation.h"
#include "util/Text.h"

namespace {

constexpr std::size_t LongestShown = 255;

bool HasLinkForm(const std::string& text) {
    static const Regex link("^{[c|t]:[0-9]*|.*}$");
    return text.starts_with('{') && link.Matches(text);
}

std::string CaptionOf(const std::string& link) {
    // The kind of link may itself be a bar, so the search starts after the colon.
    const std::size_t start = link.find('|', 3) + 1;
    return link.substr(start, link.find('}', start) - start);
}

} // namespace

std::string Sign::DisplayText(const Simulation& sim) const {
    std::string shown = text.substr(0, LongestShown);
    if (shown == "{p}")
        return Format("Pressure: %3.2f", InField(x, y) ? sim.PressureAt(x, y) : 0.0f);
    if (shown == "{t}") {
        const MapEntry entry = InField(x, y) ? sim.pmap[y][x] : MapEntry();
        return Format("Temp: %4.2f", entry ? sim.parts[entry.Index()].temp - ZeroCelsius : 0.0f);
    }
    return HasLinkForm(shown) ? CaptionOf(shown) : shown;
}

bool Sign::IsLink() const {
    return HasLinkForm(text);
}

Sign::Box Sign::GetBox(std::string_view displayText) const {
    constexpr int Padding = 5;
    constexpr int Height = 15;
    constexpr int Rise = 18; // from the anchor to the top of the box
    constexpr int Drop = 4;  // likewise, where there is no room above

    const int width = Graphics::TextWidth(displayText) + Padding;
    const int shift = justification == Right ? width : justification == Centre ? width / 2 : 0;
    return {x - shift, y > Rise ? y - Rise : y + Drop, width, Height};
}
