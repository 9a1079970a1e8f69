/*
 * Fades three lines of text in and out by counters that also give their alpha. A request lasts for
 * one Update, so it must be repeated every frame to keep the text up; otherwise the counter falls.
 * A tip shown at once starts at the top and falls from there.
 */
#include "game/view/Tips.h"

#include "graphics/Graphics.h"
#include "util/Numbers.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int FullPresence = 120;
// Alpha is full from a presence of 51 up, so a full tip stays solid for 69 steps before it dims.
constexpr int AlphaPerFrame = 5;

constexpr int ColumnX = WindowWidth - 16;
constexpr int ToolTipRight = WindowWidth - 27;
constexpr int LowestToolTipY = WindowHeight - 50;
constexpr int TopCornerHeight = 120;
constexpr ui::Point ButtonTipPosition{16, WindowHeight - 64};
constexpr int InfoTipY = FieldHeight / 2 - 2;

// At least one step, so that a very short frame still moves the fade.
int WholeSteps(float frames) {
    return std::clamp(ToInt(frames), 1, FullPresence);
}

Rgba ColourOf(const FadingTip& tip, int strongest = 255) {
    return White.WithAlpha(std::min(tip.Presence() * AlphaPerFrame, strongest));
}

void PaintTip(Canvas& canvas, const FadingTip& tip, ui::Point at) {
    if (tip.Presence() > 0)
        canvas.DrawText(at.X, at.Y, tip.Text(), ColourOf(tip));
}

} // namespace

void FadingTip::Request(const std::string& newText) {
    text = newText;
    requested = true;
}

void FadingTip::ShowAtOnce(const std::string& newText) {
    text = newText;
    presence = FullPresence;
}

void FadingTip::Update(float dt) {
    // A tip rises twice as fast as it falls: 60 frames against 120.
    const int change = std::exchange(requested, false) ? WholeSteps(2 * dt) : -WholeSteps(dt);
    presence = std::clamp(presence + change, 0, FullPresence);
}

void Tips::RequestToolTip(ui::Point button, const std::string& text) {
    const bool besideButton = button.X >= ColumnX && button.Y + 12 < FieldHeight;
    toolTipPosition = {ToolTipRight - Graphics::TextWidth(text),
                       besideButton ? button.Y + 3 : LowestToolTipY};
    toolTip.Request(text);
}

void Tips::Update(float dt) {
    for (FadingTip* tip : {&toolTip, &buttonTip, &infoTip})
        tip->Update(dt);
}

void Tips::Paint(Canvas& canvas) const {
    if (infoTip.Presence() > 0)
        canvas.DrawTextOutlined((FieldWidth - Graphics::TextWidth(infoTip.Text())) / 2, InfoTipY,
                                infoTip.Text(), ColourOf(infoTip, 250));
    PaintTip(canvas, toolTip, toolTipPosition);
    PaintTip(canvas, buttonTip, ButtonTipPosition);
}

int Tips::AlphaUnderToolTip() const {
    // At presence 60 the texts drop to 255 - 180 = 75, and from 69 on they stay at 50.
    return toolTipPosition.Y < TopCornerHeight ? std::max(50, 255 - 3 * toolTip.Presence()) : 255;
}
