/*
 * Draws the interface's icons by stacking font glyphs in different colours. DrawIcon looks the
 * icon up in a constant table, shifts the position by the entry's offset and draws its layers from
 * the lowest up. Each layer has one colour for dark backgrounds and one for light ones, and the
 * `inverted` argument chooses between them.
 */
#include "graphics/Graphics.h"

#include "graphics/Glyphs.h"

#include <algorithm>

namespace {

// A glyph of 0 means no layer, which is what the unfilled places of a composition hold. A layer
// given by its glyph alone is white on dark and black on light.
struct Layer {
    char glyph = 0;
    Pixel onDark = 0xFFFFFF;
    Pixel onLight = 0x000000;
};

struct Composition {
    Icon icon;
    // Added to the caller's position for the whole stack: Heat has {3, -1}, so drawn at (10, 20)
    // its glyphs start at (13, 19).
    ui::Point offset;
    Layer layers[3]; ///< lowest first
};

using namespace glyph;

// Stands in for an icon without a table entry, Icon::None among them, so a lookup always has
// something to draw: a plain letter t.
constexpr Composition Unknown{Icon::None, {0, -1}, {{'t'}}};

// clang-format off
constexpr Composition Compositions[] = {
    {Icon::Open,               {0, -1}, {{Folder}}},
    {Icon::Reload,             {0, -1}, {{CirclingArrows}}},
    {Icon::Save,               {0, -1}, {{ArrowIntoBox}}},
    {Icon::VoteUp,             {0,  0}, {{ChevronUp, 0x00BB12, 0x006400}}},
    {Icon::VoteDown,           {0, -1}, {{ChevronDown, 0xBB2800, 0x640A00}}},
    {Icon::Tag,                {0, -1}, {{PageWithPencil}}},
    {Icon::New,                {0, -1}, {{Page}}},
    {Icon::Login,              {0,  0}, {{KeyOutline}}},
    {Icon::RenderSettings,     {0,  0}, {{LeftBar, 0xFF0000, 0xFF0000},
                                         {MiddleBar, 0x00FF00, 0x00FF00},
                                         {RightBar, 0x0000FF, 0x0000FF}}},
    {Icon::SimulationSettings, {0,  0}, {{Sliders}}},
    {Icon::Pause,              {0, -1}, {{Pause}}},
    {Icon::SortByVotes,        {0, -1}, {{VotesDown, 0x903020, 0x2C3020},
                                         {VotesUp, 0x209020, 0x202C20},
                                         {VotesAxis, 0xFFFFFF, 0x808080}}},
    {Icon::SortByDate,         {0, -1}, {{History, 0xFFFFFF, 0x202020}}},
    {Icon::MyOwn,              {0, -1}, {{HomeFill, 0xC0A040, 0xC0A040},
                                         {HomeOutline, 0xFFFFFF, 0x202020}}},
    {Icon::Favourite,          {0, -1}, {{Special, 0xC0A040, 0x645020}}},
    {Icon::Search,             {0, -1}, {{Disc, 0x1E1EB4, 0x1E1EB4},
                                         {LensOutline, 0xFFFFFF, 0xFFFFFF}}},
    {Icon::Delete,             {0, -1}, {{BadgeFill, 0x9F2F1F, 0x9F2F1F}, {BadgeMinus}}},
    {Icon::Add,                {0, -1}, {{BadgeFill, 0x209020, 0x209020}, {BadgePlus}}},
    {Icon::Report,             {0, -1}, {{Warning, 0xFFFF00, 0x8C8C00}}},
    {Icon::Username,           {0, -1}, {{PersonFill, 0x204080, 0x204080}, {PersonOutline}}},
    {Icon::Password,           {0, -1}, {{KeyFill, 0xA09020, 0xA09020}, {KeyOutline}}},
    {Icon::Close,              {0, -1}, {{Cross, 0xE6E6E6, 0x141414}}},
    {Icon::Effect,             {1, -1}, {{Sparkle, 0xFFFFA0, 0xFFFFA0}}},
    {Icon::Fire,               {1,  0}, {{Flame, 0xFF0000, 0xFF0000},
                                         {FlameCore, 0xFFFF40, 0xFFFF40}}},
    {Icon::Glow,               {1, -1}, {{Glow, 0xC8FFFF, 0xC8FFFF}}},
    {Icon::Blur,               {1, -1}, {{Liquids, 0x6496FF, 0x3246B4}}},
    {Icon::Blob,               {1, -1}, {{Blob, 0x37FF37, 0x37B437}}},
    {Icon::Basic,              {1,  0}, {{Square, 0xFFFFC8, 0x323200}}},
    {Icon::AltAir,             {1,  0}, {{UpperCurrent, 0xFF3737, 0xB43737},
                                         {LowerCurrent, 0x37FF37, 0x37B437}}},
    {Icon::Pressure,           {1,  0}, {{Sensors, 0xFFD420, 0xB4A010}}},
    {Icon::Velocity,           {1, -1}, {{Wind, 0x80A0FF, 0x80A0FF}}},
    {Icon::Warp,               {1, -1}, {{Swirl, 0xFFFFFF, 0xFFFFFF}}},
    {Icon::Persistent,         {1,  0}, {{Trail, 0xD4D4D4, 0x141414}}},
    {Icon::Heat,               {3, -1}, {{ThermometerFill, 0xFF0000, 0xFF0000},
                                         {ThermometerOutline}}},
    {Icon::Life,               {0,  0}, {{Heart}}},
    {Icon::Gradient,           {1,  0}, {{Stripes, 0xCD32CD, 0xFF32FF}}},
};
// clang-format on

const Composition& CompositionOf(Icon icon) {
    // A linear search in which the first match wins, so the table's order matters only if an icon
    // is listed twice.
    const auto* found = std::find_if(std::begin(Compositions), std::end(Compositions),
                                     [icon](const Composition& each) { return each.icon == icon; });
    // Both results are constants that last as long as the program, so the caller may hold the
    // reference.
    return found != std::end(Compositions) ? *found : Unknown;
}

} // namespace

void Graphics::DrawIcon(int x, int y, Icon icon, int alpha, bool inverted) {
    const Composition& composition = CompositionOf(icon);
    const ui::Point at = ui::Point{x, y} + composition.offset;
    // The three bars are added on a dark background so that their colours mix where they share a
    // pixel: at full alpha over black, red and then green give 0xFDFE00, whereas blending would
    // leave only the green. On a light background the channels are already near their limit and
    // adding would hardly show, so the bars are blended there.
    const bool mixesLight = icon == Icon::RenderSettings && !inverted;
    // Every layer starts at the same point and the advance that the glyph calls return is ignored;
    // this is what stacks the glyphs instead of setting them side by side.
    for (const Layer& layer : composition.layers) {
        // The first empty place ends the stack, so a table entry must fill its layers from the
        // front without gaps.
        if (!layer.glyph)
            break;
        // The alpha applies to each layer separately, so in a faded icon the lower layers show
        // through the upper ones.
        const Rgba colour = Rgba::FromPixel(inverted ? layer.onLight : layer.onDark, alpha);
        if (mixesLight)
            AddChar(at.X, at.Y, layer.glyph, colour);
        else
            DrawChar(at.X, at.Y, layer.glyph, colour);
    }
}
