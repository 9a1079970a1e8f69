/*
 * Scrolls a panel's content vertically, with momentum and a bar. `scroll` holds the exact
 * position, and ScrollTo derives the whole-pixel view offset, its negative, from it. The wheel
 * only changes the velocity, which Coast spends tick by tick, while a drag sets the position
 * directly. Update ties these together and keeps the position in range.
 */
#include "interface/ScrollPanel.h"

#include "util/Numbers.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr int FullBarWidth = 6;
constexpr float WheelImpulse = 2;
constexpr float Friction = 0.98f;
constexpr float SlowestVelocity = 0.5f;
constexpr float PagingStep = 0.1f; // of the thumb's height, each tick
constexpr Rgba TrackColour{125, 125, 125, 100};

} // namespace

int ScrollPanel::GetScrollLimit() const {
    if (viewOffset.Y == 0)
        return -1;
    return viewOffset.Y == -maximumScroll ? 1 : 0;
}

void ScrollPanel::SetScrollPosition(int position) {
    ScrollTo(position);
}

void ScrollPanel::ScrollTo(float position) {
    scroll = position;
    viewOffset.Y = ToInt(-scroll);
}

// Call only when CanScroll holds, since it divides by the content's height and the scroll limit. A
// view of 100 over content of 400 has a thumb 25 high; scrolled by 150 of 300, its top is at 75 /
// 2 = 37.5.
ScrollPanel::Thumb ScrollPanel::GetThumb() const {
    const float height = float(Size.Y) * Size.Y / InnerSize.Y;
    return {viewOffset.Y >= 0 ? 0 : (Size.Y - height) * scroll / maximumScroll, height};
}

void ScrollPanel::Update(float dt) {
    // Comes first because the content may have changed, and Coast clamps to this limit.
    maximumScroll = std::max(0, InnerSize.Y - Size.Y);
    Coast();

    if (mouseInside)
        barWidth = std::min(barWidth + 1, FullBarWidth);
    else if (!dragStart)
        barWidth = std::max(barWidth - 1, 0);

    if (paging && inBarColumn && !dragStart && CanScroll())
        PageTowardsPress();
    Panel::Update(dt);
}

void ScrollPanel::Coast() {
    if (std::abs(velocity) < SlowestVelocity)
        velocity = 0;
    const float target = Rounded(scroll + velocity);
    velocity *= Friction;
    if (target < 0 || (target > maximumScroll && ToInt(target) != ToInt(scroll)))
        velocity = 0;
    ScrollTo(ClampFloat(target, 0, maximumScroll));
}

void ScrollPanel::PageTowardsPress() {
    const Thumb thumb = GetThumb();
    const int direction = pressY <= thumb.top ? -1 : pressY >= thumb.top + thumb.height ? 1 : 0;
    // Once the thumb reaches the press, paging ends until the next press.
    paging = direction != 0;
    ScrollTo(ClampFloat(scroll + direction * PagingStep * thumb.height, 0, maximumScroll));
}

void ScrollPanel::HandleMouseMove(Point at, Point delta) {
    if (CanScroll())
        FollowMouse(at);
    Panel::HandleMouseMove(at, delta);
}

void ScrollPanel::FollowMouse(Point at) {
    const Thumb thumb = GetThumb();
    if (dragStart) {
        // Leaving the panel on the left puts the view back where the drag began.
        const double moved = at.X <= 0 ? 0 : double(InnerSize.Y) * (at.Y - pressY) / Size.Y;
        ScrollTo(ToInt(*dragStart + moved));
    }

    if (at.X > Size.X - barWidth && at.X < Size.X) {
        inBarColumn = true;
        thumbHovered = thumbHovered || (at.Y > thumb.top && at.Y < thumb.top + thumb.height);
    } else {
        thumbHovered = false;
    }
}

void ScrollPanel::PressSelf(Point at) {
    if (thumbHovered)
        dragStart = ToInt(scroll);
    // Recorded for both uses: a drag measures from here, and paging heads for it. Update does not
    // page while a drag is on.
    pressY = at.Y;
    paging = true;
}

void ScrollPanel::HandleMouseUp(Point inWindow, int button) {
    dragStart.reset();
    inBarColumn = paging = false;
    Panel::HandleMouseUp(inWindow, button);
}

void ScrollPanel::HandleWheelInside(Point at, int delta) {
    // A positive delta scrolls up.
    velocity -= WheelImpulse * delta;
    Panel::HandleWheelInside(at, delta);
}

void ScrollPanel::Paint(Graphics& g, Point at) {
    Panel::Paint(g, at);
    if (!CanScroll())
        return;
    const Thumb thumb = GetThumb();
    const int x = at.X + Size.X - barWidth;
    g.FillRect(x, at.Y, barWidth, Size.Y, TrackColour);
    g.FillRect(x, at.Y + ToInt(thumb.top), barWidth, ToInt(thumb.height), White);
}

} // namespace ui
