#pragma once

#include "interface/Panel.h"

namespace ui {

/// A panel that scrolls over the height of its `InnerSize`: by the wheel, with momentum, and by a
/// bar that widens while the mouse is over the panel.
class ScrollPanel : public Panel {
public:
    using Panel::Panel;

    /// -1 at the top (also when nothing can scroll), 1 at the bottom, 0 between.
    int GetScrollLimit() const;
    /// The next tick brings it into range.
    void SetScrollPosition(int position);

    void Update(float dt) override;
    void HandleMouseMove(Point at, Point delta) override;
    void HandleMouseUp(Point inWindow, int button) override;
    void HandleWheelInside(Point at, int delta) override;

protected:
    void Paint(Graphics& g, Point at) override;
    void PressSelf(Point at) override;

private:
    struct Thumb {
        float top;
        float height;
    };

    bool CanScroll() const { return maximumScroll > 0 && InnerSize.Y > 0; }
    Thumb GetThumb() const;
    void ScrollTo(float position);
    void Coast();
    void PageTowardsPress();
    void FollowMouse(Point at);

    int barWidth = 0;
    int maximumScroll = 0;
    float scroll = 0;
    float velocity = 0; ///< pixels a tick, downwards
    bool thumbHovered = false;
    bool inBarColumn = false;
    bool paging = false;
    std::optional<int> dragStart; ///< the scroll position at which the thumb was grabbed
    int pressY = 0;
};

} // namespace ui
