/*
 * Draws one button with two parts and runs the action of whichever part was last pressed.
 */
#include "game/view/SplitButton.h"

namespace {

constexpr int SplitPosition = 19;
constexpr int CaptionIndent = 3;
constexpr Rgba SplitColour{180, 180, 180};

} // namespace

SplitButton::SplitButton(ui::Point position, ui::Point size, Icon icon, Part leftPart,
                         Part rightPart)
    : Button(position, size), left(std::move(leftPart)), right(std::move(rightPart)) {
    AlignLeft();
    SetIcon(icon);
}

void SplitButton::SetCaption(std::string text) {
    SetText(std::move(text));
    Layout();
}

void SplitButton::Layout() {
    FitText();
    TextPosition.X += CaptionIndent;
}

// The part is the one where the press began, even if the mouse has since moved to the other.
void SplitButton::Activate() {
    if (GetEnabled())
        Notify((leftDown ? left : right).action);
}

void SplitButton::HandleHover(ui::Point at) {
    // Unlike the action, the tip follows what is seen: with the split hidden it is the right
    // part's everywhere.
    RequestTooltip(at, (showSplit && at.X < SplitPosition ? left : right).toolTip);
}

void SplitButton::HandlePress(ui::Point at, int button) {
    Button::HandlePress(at, button);
    leftDown = at.X < SplitPosition;
}

void SplitButton::Paint(Graphics& g, ui::Point at) {
    Button::Paint(g, at);
    if (const int x = at.X + SplitPosition; showSplit)
        g.DrawLine(x, at.Y + 1, x, at.Y + Size.Y - 2, SplitColour);
}
