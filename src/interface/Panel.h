#pragma once

#include "interface/Container.h"

namespace ui {

/// A component that holds others, clipped to its rectangle and shifted by a view offset. It is
/// black wherever no child draws.
class Panel : public Component, public Container {
public:
    Panel(Point position, Point size) : Component(position, size), InnerSize(size) {}
    ~Panel() override;

    Point InnerSize; ///< the extent of the content

    /// Added to each child's position.
    Point GetViewOffset() const { return viewOffset; }

    Window* HostWindow() final { return GetParentWindow(); }
    Point ContentOrigin() const final { return GetScreenPosition() + viewOffset; }

    void Update(float dt) override;
    void HandleHover(Point at) override;
    void HandleMouseMove(Point at, Point delta) override;
    void HandleMouseMoveInside(Point at, Point delta) override;
    void HandleMouseEnter(Point at) override;
    void HandleMouseLeave(Point at) override;
    void HandleMouseDown(Point inWindow, int button) override;
    void HandleMouseUp(Point inWindow, int button) override;
    void HandlePress(Point at, int button) override;
    void HandleRelease(Point at, int button) override;
    void HandleWheel(Point at, int delta) override;
    void HandleWheelInside(Point at, int delta) override;

protected:
    void Paint(Graphics& g, Point at) override;
    /// A press that hit no child.
    virtual void PressSelf(Point /*at*/) {}

    Point viewOffset;
    bool mouseInside = false;

private:
    void ComponentLeaving(Component& component) override;

    template <class Visit>
    void ForEachUnlocked(Visit visit);
    Component* ChildAt(Point at) const;
    Point InChild(const Component& child, Point at) const;

    Graphics surface{0, 0};
};

} // namespace ui
