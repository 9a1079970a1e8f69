/*
 * Nests components in a movable view that is itself a component. Points arrive in panel
 * coordinates and have viewOffset and the child's position taken off on the way down. Presses,
 * releases, hovering and inside wheel turns go to the topmost unlocked child under the mouse,
 * while plain moves, plain wheel turns and window-wide button events go to every unlocked child.
 * Painting goes through an off-screen surface, which clips the children.
 */
#include "interface/Panel.h"

#include "interface/Window.h"

#include <algorithm>

namespace ui {

Panel::~Panel() {
    // While the children exist, so that the window can tell whether one of them has the focus.
    Detach();
}

void Panel::ComponentLeaving(Component& component) {
    if (Window* window = HostWindow())
        window->Forget(component);
}

// The loops over children go by index, since any call may change the list.
template <class Visit>
void Panel::ForEachUnlocked(Visit visit) {
    for (std::size_t i = 0; i < Components().size(); ++i)
        if (Component& child = *Components()[i]; !child.Locked)
            visit(child);
}

Component* Panel::ChildAt(Point at) const {
    return TopmostAt(at - viewOffset, IsUnlocked);
}

Point Panel::InChild(const Component& child, Point at) const {
    // With viewOffset (0, -20) and a child at (10, 30), the point (50, 40) becomes (40, 30).
    return at - viewOffset - child.Position;
}

void Panel::Update(float dt) {
    for (std::size_t i = 0; i < Components().size(); ++i)
        Components()[i]->Update(dt);
}

void Panel::Paint(Graphics& g, Point at) {
    // A negative size gives an empty surface and an oversized one is cut to the window's size. The
    // surface is reused while the extent stays the same.
    const Point extent{std::clamp(Size.X, 0, WindowWidth), std::clamp(Size.Y, 0, WindowHeight)};
    if (extent == Point{surface.Width(), surface.Height()})
        surface.Clear();
    else
        surface = Graphics(extent.X, extent.Y);

    for (Component* child : Components()) {
        const Point from = child->Position + viewOffset;
        const Point to = from + child->Size;
        // Tested against the window's size and not the panel's, so a child just past the panel's
        // edge is still drawn and then clipped.
        if (child->Visible && to.X >= 0 && to.Y >= 0 && from.X < WindowWidth &&
            from.Y < WindowHeight)
            child->Draw(surface, from);
    }
    g.DrawImage(surface, at.X, at.Y);
}

void Panel::HandleHover(Point at) {
    if (Component* child = ChildAt(at))
        child->HandleHover(InChild(*child, at));
}

void Panel::HandleMouseMove(Point at, Point delta) {
    ForEachUnlocked([&](Component& child) { child.HandleMouseMove(InChild(child, at), delta); });
}

void Panel::HandleMouseMoveInside(Point at, Point delta) {
    mouseInside = true;
    ForEachUnlocked([&](Component& child) { TrackCrossing(child, InChild(child, at), delta); });
}

void Panel::HandleMouseEnter(Point /*at*/) {
    mouseInside = true;
}

void Panel::HandleMouseLeave(Point /*at*/) {
    mouseInside = false;
}

void Panel::HandleMouseDown(Point inWindow, int button) {
    // Passed on unchanged, since this hook takes window coordinates.
    ForEachUnlocked([&](Component& child) { child.HandleMouseDown(inWindow, button); });
}

void Panel::HandleMouseUp(Point inWindow, int button) {
    ForEachUnlocked([&](Component& child) { child.HandleMouseUp(inWindow, button); });
}

void Panel::HandlePress(Point at, int button) {
    Component* child = ChildAt(at);
    // The focus moves before the press is passed on, so a child panel can then give it to one of
    // its own children.
    if (Window* window = HostWindow())
        window->FocusComponent(child ? child : this);
    if (child)
        child->HandlePress(InChild(*child, at), button);
    else
        PressSelf(at);
}

void Panel::HandleRelease(Point at, int button) {
    if (Component* child = ChildAt(at))
        child->HandleRelease(InChild(*child, at), button);
}

void Panel::HandleWheel(Point at, int delta) {
    ForEachUnlocked([&](Component& child) { child.HandleWheel(InChild(child, at), delta); });
}

void Panel::HandleWheelInside(Point at, int delta) {
    if (Component* child = ChildAt(at))
        child->HandleWheelInside(InChild(*child, at), delta);
}

} // namespace ui
