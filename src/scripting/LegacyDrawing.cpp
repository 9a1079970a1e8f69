// `tml`'s drawing, which but for lines refuses to begin off the screen.
#include "graphics/Graphics.h"
#include "scripting/Binding.h"
#include "scripting/Namespaces.h"
#include "scripting/ScriptContext.h"

#include <algorithm>
#include <limits>

namespace script {
namespace {

constexpr ui::Point DefaultExtent{10, 10};

/// `point` moved right and down by `step`, as far as an int reaches.
ui::Point Shifted(ui::Point point, int step) {
    using Limits = std::numeric_limits<int>;
    const auto shift = [step](std::int64_t value) {
        return int(std::clamp<std::int64_t>(value + step, Limits::min(), Limits::max()));
    };
    return {shift(point.X), shift(point.Y)};
}

ui::Point OnScreen(lua_State* L, ui::Point point) {
    if (!Context().graphics.Contains(point.X, point.Y))
        Raise(L, "Screen coordinates out of range (%d,%d)", point.X, point.Y);
    return point;
}

ui::Point CutToScreen(ui::Point corner, ui::Point size) {
    return {std::min(size.X, WindowWidth - corner.X), std::min(size.Y, WindowHeight - corner.Y)};
}

int DrawText(lua_State* L) {
    const ui::Point at = OnScreen(L, OptPoint(L, 1));
    const std::string text = OptText(L, 3);
    Context().graphics.DrawText(at.X, at.Y, text, OptColour(L, 4));
    return 0;
}

int DrawPixel(lua_State* L) {
    const ui::Point at = OnScreen(L, OptPoint(L, 1));
    Context().graphics.BlendPixel(at.X, at.Y, OptColour(L, 3));
    return 0;
}

/// The outline runs through both (x, y) and (x + w, y + h).
int DrawRect(lua_State* L) {
    const ui::Point corner = OnScreen(L, OptPoint(L, 1));
    const ui::Point size = CutToScreen(corner, Shifted(OptPoint(L, 3, DefaultExtent), 1));
    Context().graphics.DrawRect(corner.X, corner.Y, size.X, size.Y, OptColour(L, 5));
    return 0;
}

/// The inside of what `DrawRect` draws for the same arguments.
int FillRect(lua_State* L) {
    const ui::Point corner = OnScreen(L, Shifted(OptPoint(L, 1), 1));
    const ui::Point size = CutToScreen(corner, Shifted(OptPoint(L, 3, DefaultExtent), -1));
    Context().graphics.FillRect(corner.X, corner.Y, size.X, size.Y, OptColour(L, 5));
    return 0;
}

int DrawLine(lua_State* L) {
    const ui::Point from = OptPoint(L, 1);
    const ui::Point to = OptPoint(L, 3, DefaultExtent);
    Context().graphics.DrawLine(from.X, from.Y, to.X, to.Y, OptColour(L, 5));
    return 0;
}

int TextWidth(lua_State* L) {
    return Push(L, Graphics::TextWidth(OptText(L, 1)));
}

constexpr Function Functions[] = {
    {"drawtext", DrawText}, {"drawpixel", DrawPixel}, {"drawrect", DrawRect},
    {"fillrect", FillRect}, {"drawline", DrawLine},   {"textwidth", TextWidth},
};

} // namespace

void AddLegacyDrawingFunctions(lua_State* L) {
    SetFunctions(L, Functions);
}

} // namespace script
