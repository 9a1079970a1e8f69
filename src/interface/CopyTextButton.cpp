/*
 * Extends a button so that hovering over it lights up a status label and pressing it puts the
 * caption on the clipboard. Each handler runs the Button version first and then adds its own
 * effect. The label is borrowed and must exist whenever a handler runs.
 */
#include "interface/CopyTextButton.h"

#include "interface/Label.h"
#include "interface/WindowManager.h"

namespace ui {
namespace {

constexpr Colour HoveredHint{230, 230, 230};
constexpr Colour PressedGreen{230, 255, 230};
constexpr Colour CopiedGreen{180, 230, 180};

} // namespace

CopyTextButton::CopyTextButton(Point position, Point size, std::string text, Label& statusLabel)
    : Button(position, size, std::move(text)), status(statusLabel) {
    Appearance.TextInactive = StyleHintGrey;
    Appearance.TextActive = Appearance.BorderActive = PressedGreen;
    Appearance.BackgroundActive = StyleBlack;
}

void CopyTextButton::HandleMouseEnter(Point at) {
    Button::HandleMouseEnter(at);
    status.SetTextColour(HoveredHint);
}

void CopyTextButton::HandleMouseLeave(Point at) {
    Button::HandleMouseLeave(at);
    status.SetTextColour(StyleHintGrey);
}

void CopyTextButton::HandlePress(Point at, int button) {
    Button::HandlePress(at, button);
    WindowManager::Instance().GetDesktop().setClipboardText(GetText());
    status.SetText("Copied!");
    // Leaving the button resets the label's colour but not these, so the green marks a caption
    // that has been copied.
    Appearance.TextInactive = Appearance.TextHover = CopiedGreen;
    Appearance.BorderInactive = Appearance.BorderHover = CopiedGreen;
}

} // namespace ui
