// `graphics`: drawing on the screen, which lasts until the next frame.
#include "graphics/Graphics.h"
#include "scripting/Binding.h"
#include "scripting/Namespaces.h"
#include "scripting/ScriptContext.h"
#include "util/Numbers.h"

#include <cmath>

namespace script {
namespace {

/// A primitive that takes four numbers and a colour.
using Shape = void (Canvas::*)(int, int, int, int, Rgba);

// Gives two results, the width and then the height.
int TextSize(lua_State* L) {
    const ui::Point size = Graphics::TextSize(ReadText(L, 1));
    return Push(L, size.X, size.Y);
}

int DrawText(lua_State* L) {
    // The colour takes arguments 4 to 7. Left out, it is opaque white, since each channel is then
    // 255.
    Context().graphics.DrawText(ReadInt(L, 1), ReadInt(L, 2), ReadText(L, 3), OptColour(L, 4));
    return 0;
}

// The member function is a template argument, so each shape becomes a plain function for the
// table. Missing coordinates count as 0.
template <Shape Draw>
int DrawShape(lua_State* L) {
    Canvas& screen = Context().graphics;
    (screen.*Draw)(ReadInt(L, 1), ReadInt(L, 2), ReadInt(L, 3), ReadInt(L, 4), OptColour(L, 5));
    return 0;
}

template <Shape Draw>
int DrawEllipse(lua_State* L) {
    Canvas& screen = Context().graphics;
    // Drops the sign while the number is still a double, because the lowest int has no positive
    // counterpart. So -3 gives 3, and what is no number gives 0.
    const auto radius = [L](int argument) { return ToInt(std::abs(lua_tonumber(L, argument))); };
    (screen.*Draw)(ReadInt(L, 1), ReadInt(L, 2), radius(3), radius(4), OptColour(L, 5));
    return 0;
}

constexpr Function Functions[] = {
    {"textSize", TextSize},
    {"drawText", DrawText},
    {"drawLine", DrawShape<&Canvas::DrawLine>},
    {"drawRect", DrawShape<&Canvas::DrawRect>},
    {"fillRect", DrawShape<&Canvas::FillRect>},
    {"drawCircle", DrawEllipse<&Canvas::DrawCircle>},
    {"fillCircle", DrawEllipse<&Canvas::FillCircle>},
};

constexpr Constant Constants[] = {{"WIDTH", WindowWidth}, {"HEIGHT", WindowHeight}};

} // namespace

// The table that NewNamespace leaves on the stack receives the functions and then the window's
// size.
void OpenGraphics(lua_State* L) {
    NewNamespace(L, "graphics", "gfx");
    SetFunctions(L, Functions);
    SetConstants(L, Constants);
}

} // namespace script
