/*
 * Fits a button's caption, turns presses and releases into actions, and paints the result. A new
 * text, icon or layout goes through FitText, which derives the shown caption from the full one. A
 * press sets a flag, and the matching release clears it and runs the action. GetState derives the
 * state from these flags, and Paint takes its colours from that.
 */
#include "interface/Button.h"

#include <utility>

namespace ui {
namespace {

constexpr int IconRoom = 22;
// What a shortened caption leaves free for the "..." and the margins.
constexpr int EllipsisRoom = 22;
constexpr int EllipsisAndIconRoom = 38;
constexpr int DisabledIconAlpha = 180;

bool IsLight(Rgba colour) {
    // A weighted brightness from 0 to 1530 in which green counts most: pure green gives 765 and is
    // light, pure red gives 510 and is not.
    return 2 * colour.R + 3 * colour.G + colour.B > 544;
}

} // namespace

Button::Button(Point position, Point size, std::string text, std::string tooltip,
               ButtonAction onActivated)
    : Component(position, size), toolTip(std::move(tooltip)), activated(std::move(onActivated)) {
    // Goes through SetText so that the caption is fitted from the start; the base already has its
    // size by then.
    SetText(std::move(text));
}

Button::Button(Point position, Point size, std::string text, ButtonAction onActivated)
    : Button(position, size, std::move(text), "", std::move(onActivated)) {}

void Button::SetText(std::string text) {
    fullText = std::move(text);
    FitText();
}

void Button::SetIcon(Icon icon) {
    Appearance.Icon = icon;
    FitText();
}

void Button::SetTogglable(bool on) {
    togglable = on;
    toggled = false;
}

void Button::FitText() {
    displayText = fullText;
    const bool icon = Appearance.HasIcon();
    // At a width of 100 with an icon, a caption wider than 78 is cut to about 62 before the dots
    // are added. Without an icon the figures are 100 and 78.
    if (!fullText.empty() && Graphics::TextWidth(fullText) > Size.X - (icon ? IconRoom : 0)) {
        const int room = Size.X - (icon ? EllipsisAndIconRoom : EllipsisRoom);
        displayText = fullText.substr(0, Graphics::CharIndexAtX(fullText, room)) + "...";
    }
    // Uses the shortened caption, since that is the one Paint draws.
    LayoutText(displayText);
}

void Button::Activate() {
    if (enabled)
        Notify(activated);
}

void Button::AlternateActivate() {
    if (enabled)
        Notify(alternateActivated);
}

void Button::HandleHover(Point at) {
    if (enabled)
        RequestTooltip(at, toolTip);
}

void Button::HandleMouseEnter(Point /*at*/) {
    mouseInside = true;
    if (enabled)
        Notify(mouseEntered);
}

void Button::HandleMouseLeave(Point /*at*/) {
    // Disarms a left click, so dragging off the button before letting go cancels it. A right press
    // stays armed.
    mouseInside = leftPressed = false;
}

void Button::HandlePress(Point /*at*/, int button) {
    if (enabled && button == LeftButton)
        leftPressed = true;
    if (enabled && button == RightButton)
        rightPressed = true;
}

void Button::HandleRelease(Point /*at*/, int button) {
    // The exchange clears the flag as it reads it, so one press leads to at most one action.
    if (button == LeftButton && std::exchange(leftPressed, false)) {
        if (togglable)
            toggled = !toggled;
        Activate();
    } else if (button == RightButton && std::exchange(rightPressed, false)) {
        AlternateActivate();
    }
}

WidgetState Button::GetState() const {
    // The order sets the priority: disabled hides pressed or toggled, which in turn hides hover.
    if (!enabled)
        return WidgetState::Disabled;
    if (leftPressed || (togglable && toggled))
        return WidgetState::Active;
    return mouseInside ? WidgetState::Hover : WidgetState::Inactive;
}

void Button::Paint(Graphics& g, Point at) {
    const StateColours colours = Appearance.ColoursFor(GetState());
    // Leaves a rim one pixel wide for the border; where a side has no border, the rim is not
    // painted.
    g.FillRect(at.X + 1, at.Y + 1, Size.X - 2, Size.Y - 2, colours.background);
    PaintBorder(g, at, colours.border);
    g.DrawText(at.X + TextPosition.X, at.Y + TextPosition.Y, displayText, colours.text);
    if (Appearance.HasIcon())
        g.DrawIcon(at.X + IconPosition.X, at.Y + IconPosition.Y, Appearance.Icon,
                   enabled ? 255 : DisabledIconAlpha, IsLight(colours.background));
}

void Button::PaintBorder(Graphics& g, Point at, Rgba colour) const {
    const Border& sides = Appearance.Border;
    // A complete border is a single rectangle; otherwise the sides are drawn one by one. A width
    // above 1 still gives a line of one pixel.
    if (sides == Border{1, 1, 1, 1}) {
        g.DrawRect(at.X, at.Y, Size.X, Size.Y, colour);
        return;
    }
    // The last pixel inside the button: starting at 10 with a size of 20, it is 29.
    const Point far = at + Size - Point{1, 1};
    if (sides.Top != 0)
        g.DrawLine(at.X, at.Y, far.X, at.Y, colour);
    if (sides.Bottom != 0)
        g.DrawLine(at.X, far.Y, far.X, far.Y, colour);
    if (sides.Left != 0)
        g.DrawLine(at.X, at.Y, at.X, far.Y, colour);
    if (sides.Right != 0)
        g.DrawLine(far.X, at.Y, far.X, far.Y, colour);
}

} // namespace ui
