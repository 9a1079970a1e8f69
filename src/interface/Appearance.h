// How widgets look: alignment, margins, and colours for each of their states.
#pragma once

#include "graphics/Icon.h"
#include "graphics/ImageBuffer.h"
#include "util/Colour.h"

#include <optional>

namespace ui {

inline constexpr Colour StyleBlack{0, 0, 0};
inline constexpr Colour StyleWhite{255, 255, 255};
inline constexpr Colour StyleYellow{255, 255, 50};
inline constexpr Colour StyleErrorRed{255, 64, 32};
inline constexpr Colour StyleAmber{255, 216, 32};
inline constexpr Colour StyleLightBlue{140, 140, 255};
inline constexpr Colour StyleFrameGrey{200, 200, 200};
inline constexpr Colour StyleHintGrey{150, 150, 150};

enum class VerticalAlignment { Top, Middle, Bottom };
enum class HorizontalAlignment { Left, Centre, Right };

struct Border {
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Left = 0;

    constexpr bool operator==(const Border&) const = default;
};

/// Active means pressed or toggled on.
enum class WidgetState { Inactive, Hover, Active, Disabled };

struct StateColours {
    Rgba background;
    Rgba text;
    Rgba border;
};

struct Appearance {
    std::optional<ImageBuffer> Texture;
    VerticalAlignment VerticalAlign = VerticalAlignment::Middle;
    HorizontalAlignment HorizontalAlign = HorizontalAlignment::Centre;

    Colour BackgroundHover{20, 20, 20};
    Colour BackgroundInactive = StyleBlack;
    Colour BackgroundActive = StyleWhite;
    Colour BackgroundDisabled{10, 10, 10};

    Colour TextHover = StyleWhite;
    Colour TextInactive = StyleWhite;
    Colour TextActive = StyleBlack;
    Colour TextDisabled{100, 100, 100};

    Colour BorderHover = StyleWhite;
    Colour BorderInactive = StyleFrameGrey;
    Colour BorderActive{235, 235, 235};
    Colour BorderDisabled{100, 100, 100};

    ui::Border Margin{1, 4, 1, 4};
    ui::Border Border{1, 1, 1, 1}; ///< a side is drawn, one pixel wide, unless it is 0
    ::Icon Icon = ::Icon::None;

    bool HasIcon() const { return Icon != ::Icon::None; }
    /// Where the first line of a text aligned to the top is drawn.
    int TopTextY() const { return Margin.Top + 2; }
    StateColours ColoursFor(WidgetState state) const;
};

} // namespace ui
