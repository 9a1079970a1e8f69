#pragma once

#include "graphics/Graphics.h"
#include "interface/Appearance.h"
#include "interface/Keys.h"
#include "util/Point.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {

class Container;
class ContextMenu;
class Window;

/// The base of every widget. Points given to its hooks are relative to its top left corner unless
/// a hook says otherwise.
class Component {
public:
    Component(Point position, Point size);
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Point Position; ///< in its window, or in its panel's content
    Point Size;
    bool Locked = false; ///< takes no input, but is ticked and drawn
    bool Visible = true; ///< when false it is only ticked
    ui::Appearance Appearance;

    void AlignLeft() { Appearance.HorizontalAlign = HorizontalAlignment::Left; }

    Container* GetParent() const { return parent; }
    Window* GetParentWindow() const;
    Point GetScreenPosition() const;
    bool IsFocused() const;
    /// Leaves its window or panel, if it is in one.
    void Detach();

    /// Paints, after laying out when this is the first time or the size has changed.
    void Draw(Graphics& g, Point at);

    virtual void Update(float /*dt*/) {}
    virtual void HandleMenuItem(int /*id*/) {}

    /// Every tick on which this is the topmost component under the mouse.
    virtual void HandleHover(Point /*at*/) {}
    /// Every move in the window.
    virtual void HandleMouseMove(Point /*at*/, Point /*delta*/) {}
    virtual void HandleMouseMoveInside(Point /*at*/, Point /*delta*/) {}
    virtual void HandleMouseEnter(Point /*at*/) {}
    virtual void HandleMouseLeave(Point /*at*/) {}

    // A button went down or up anywhere in the window.
    virtual void HandleMouseDown(Point /*inWindow*/, int /*button*/) {}
    virtual void HandleMouseUp(Point /*inWindow*/, int /*button*/) {}
    // A button went down or up on this component.
    virtual void HandlePress(Point /*at*/, int /*button*/) {}
    virtual void HandleRelease(Point /*at*/, int /*button*/) {}

    virtual void HandleWheel(Point /*at*/, int /*delta*/) {}
    virtual void HandleWheelInside(Point /*at*/, int /*delta*/) {}

    // Only while it has the focus.
    virtual void HandleKeyDown(const KeyEvent& /*event*/) {}
    virtual void HandleKeyUp(const KeyEvent& /*event*/) {}

protected:
    virtual void Paint(Graphics& g, Point at) = 0;
    /// Recomputes whatever depends on the size and the appearance.
    virtual void Layout() {}

    /// Sets `TextPosition`, `TextSize` and `IconPosition` by the appearance.
    void LayoutText(std::string_view text);
    /// Asks the window to show `text`, unless it is empty.
    void RequestTooltip(Point at, const std::string& text);
    /// Opens `Menu`, if there is one.
    void ShowMenu(Point at);

    /// Runs a copy of `action`, so that an action may replace itself.
    template <class... Parameters, class... Arguments>
    static void Notify(std::function<void(Parameters...)> action, Arguments&&... arguments) {
        if (action)
            action(std::forward<Arguments>(arguments)...);
    }

    Point TextPosition;
    Point TextSize;
    Point IconPosition;
    std::unique_ptr<ContextMenu> Menu;

private:
    friend class Container;

    Container* parent = nullptr;
    std::optional<Point> drawnSize;
};

} // namespace ui
