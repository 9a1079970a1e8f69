/*
 * Keeps the newest log lines and paints them upwards from the bottom, each dimmer than the one
 * below. One strength is shared by all of them: a new line restores it, so older lines reappear,
 * and Update lowers it towards zero.
 */
#include "game/view/ScreenLog.h"

#include "graphics/Graphics.h"
#include "util/Numbers.h"

#include <algorithm>

namespace {

constexpr std::size_t MostLines = 20;
// From 100 per cent this takes 625 frames to reach nothing.
constexpr float FadePerFrame = 0.16f;
constexpr double AlphaPerCent = 2.55f;
constexpr int AlphaPerLine = 14;
constexpr int LinePitch = 14;
constexpr ui::Point NewestLine{20, FieldHeight - 34};

} // namespace

void ScreenLog::Append(const std::string& line) {
    lines.push_front(line);
    if (lines.size() > MostLines)
        lines.pop_back();
    strength = 100;
}

void ScreenLog::Update(float dt) {
    strength = std::max(strength - FadePerFrame * dt, 0.0f);
}

void ScreenLog::Paint(Canvas& canvas) const {
    int alpha = ToInt(strength * AlphaPerCent);
    ui::Point at = NewestLine;
    for (const std::string& line : lines) {
        // Later lines are dimmer still, so none of them could show. Even at full strength the
        // twentieth is below zero: 255 - 19 * 14 = -11.
        if (alpha <= 0)
            break;
        canvas.FillRect(at.X - 3, at.Y - 3, Graphics::TextWidth(line) + 6, LinePitch,
                        Black.WithAlpha(100));
        canvas.DrawText(at.X, at.Y, line, White.WithAlpha(alpha));
        at.Y -= LinePitch;
        alpha -= AlphaPerLine;
    }
}
