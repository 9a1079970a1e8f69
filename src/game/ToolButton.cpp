/*
 * Shows a tool as a button and remembers which mouse button last chose it. A press arms the
 * button, and the release turns the mouse button into a selection, colours the border to match and
 * then runs the action. Painting takes its colours from the appearance that the setters prepared.
 */
#include "game/ToolButton.h"

#include "game/Tool.h"

#include <utility>

namespace {

constexpr Rgba Highlight{255, 0, 0};

Rgba BorderFor(int selection) {
    switch (selection) {
    case LeftTool: return {255, 0, 0};
    case RightTool: return {0, 0, 255};
    case MiddleTool: return {0, 255, 0};
    case ReplaceTool: return {0, 255, 255};
    default: return Black;
    }
}

Rgba TextColourOn(Rgba background) {
    // The weights favour green, which looks brightest. Pure green scores 3 * 255 = 765 and gets
    // black text; pure red scores 510 and gets white.
    return 2 * background.R + 3 * background.G + background.B > 543 ? Black : White;
}

} // namespace

ToolButton::ToolButton(ui::Point position, ui::Point size, std::string text, std::string tooltip)
    : Button(position, size, std::move(text), std::move(tooltip)) {
    Appearance.BorderActive = Highlight;
    SetSelectedSlot(NoSlot);
}

void ToolButton::ShowTool(const Tool& tool) {
    Appearance.BackgroundInactive = tool.GetColour();
    Appearance.Texture = tool.MakeIcon(IconSize.X, IconSize.Y);
    SetText(Appearance.Texture ? "" : tool.GetName());
    SetTooltip(tool.GetDescription());
}

void ToolButton::ShowIcon(ImageBuffer icon) {
    Appearance.Texture = std::move(icon);
    SetText("");
}

void ToolButton::SetSelectedSlot(int selection) {
    slot = selection;
    Appearance.BorderInactive = BorderFor(selection);
}

void ToolButton::HandleRelease(ui::Point /*at*/, int button) {
    // A release counts once, and just after a press on this button; the press may be of any mouse
    // button.
    if (!std::exchange(leftPressed, false))
        return;
    // Other mouse buttons leave the slot alone but still run the action.
    if (const std::optional<int> selection = SelectionOfMouseButton(button))
        SetSelectedSlot(*selection);
    Activate();
}

void ToolButton::Paint(Graphics& g, ui::Point at) {
    const Rgba background = Appearance.BackgroundInactive;
    if (Appearance.Texture)
        g.DrawImage(*Appearance.Texture, at.X + 2, at.Y + 2);
    else
        g.FillRect(at.X + 2, at.Y + 2, Size.X - 4, Size.Y - 4, background);

    // A button that holds a slot keeps that slot's border under the mouse.
    const bool highlighted = mouseInside && slot == NoSlot;
    g.DrawRect(at.X, at.Y, Size.X, Size.Y,
               highlighted ? Appearance.BorderActive : Appearance.BorderInactive);
    g.DrawText(at.X + TextPosition.X, at.Y + TextPosition.Y, displayText, TextColourOn(background));
}

std::optional<int> SelectionOfMouseButton(int button) {
    switch (button) {
    case ui::LeftButton: return LeftTool;
    case ui::RightButton: return RightTool;
    case ui::MiddleButton: return MiddleTool;
    default: return std::nullopt;
    }
}
