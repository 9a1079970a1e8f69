/*
 * Passes each event from the window manager to the components and then to the window's own hooks.
 * Any handler may remove components or close the window, so `halted`, `stopped` and `ended` are
 * tested again between the steps. `DispatchUpdate` lifts the first two at each tick, while `ended`
 * is final. `focused` links the mouse to the keyboard: a press chooses the component that later
 * key events go to.
 */
#include "interface/Window.h"

#include "interface/Button.h"
#include "interface/Panel.h"
#include "interface/WindowManager.h"

namespace ui {
namespace {

bool IsUsable(const Component& component) {
    return component.Visible && !component.Locked;
}

// Climbs from `inner` through its parents. A component is within itself; null is within nothing.
// The cast gives null once a parent is no `Panel`, which ends the climb.
bool IsWithin(const Component* inner, const Component& outer) {
    while (inner && inner != &outer)
        inner = dynamic_cast<const Panel*>(inner->GetParent());
    return inner != nullptr;
}

} // namespace

Window::~Window() {
    // `Unlink` rather than `Close`, so that no handler of another window runs from a destructor.
    // The manager's next dispatch wakes the window below.
    WindowManager::Instance().Unlink(*this);
}

void Window::Show() {
    WindowManager::Instance().PushWindow(*this);
}

void Window::Close() {
    WindowManager::Instance().CloseWindow(*this);
}

bool Window::IsShown() const {
    return WindowManager::Instance().IsShown(*this);
}

bool Window::IsOnTop() const {
    return WindowManager::Instance().GetWindow() == this;
}

void Window::SelfDestruct() {
    // Ends first, because `Close` may run handlers of the window below, and this one must already
    // be deaf by then.
    End();
    Close();
}

void Window::Place() {
    const Point asked = Position;
    const Point centre = (Point{WindowWidth, WindowHeight} - Size) / 2;
    // Each axis is resolved alone: {-1, 40} is centred across but keeps 40 as its top.
    Position = {asked.X == Centred.X ? centre.X : asked.X,
                asked.Y == Centred.Y ? centre.Y : asked.Y};
    // Components added before placement were passed over by `ComponentAdded`; now that the
    // position is known, they are offered the mouse again.
    if (Position != asked)
        for (std::size_t i = 0; i < Components().size(); ++i)
            ComponentAdded(*Components()[i]);
}

void Window::ComponentAdded(Component& component) {
    // Until the window is placed, nobody knows what lies under the mouse.
    if (!IsShown() && (Position.X == Centred.X || Position.Y == Centred.Y))
        return;
    const Point at = InComponent(component, WindowManager::Instance().GetMousePosition());
    if (at.X > 0 && at.Y > 0 && at.IsInside({}, component.Size))
        component.HandleMouseEnter(at);
}

void Window::ComponentLeaving(Component& component) {
    // Stops any loop over the components that is still running further up the call stack.
    // `stopped` stays as it is, so the window's own hooks still run.
    halted = true;
    Forget(component);
}

void Window::Forget(const Component& component) {
    // Tests containment and not just equality, since removing a panel takes the focused component
    // or a button inside it along.
    if (IsWithin(focused, component))
        focused = nullptr;
    if (IsWithin(OkayButton, component))
        OkayButton = nullptr;
    if (IsWithin(CancelButton, component))
        CancelButton = nullptr;
}

// The loops over components go by index, since any call may change the list.
template <class Visit>
void Window::ForEachUsable(Visit visit) {
    // Runs from the last component, painted on top, to the first. The size is checked again on
    // each round because a visit may have shortened the list.
    for (std::size_t i = Components().size(); i-- > 0 && !halted;)
        if (i < Components().size() && IsUsable(*Components()[i]))
            visit(*Components()[i]);
}

Component* Window::UsableAt(Point at) const {
    return halted ? nullptr : TopmostAt(at - Position, IsUsable);
}

Point Window::InComponent(const Component& component, Point at) const {
    return at - Position - component.Position;
}

void Window::DispatchUpdate(float dt) {
    const Point mouse = WindowManager::Instance().GetMousePosition();
    if (Component* hovered = TopmostAt(mouse - Position, IsUnlocked); hovered && !halted)
        hovered->HandleHover(InComponent(*hovered, mouse));

    // Components added during the tick wait for the next one; the min covers a list that has
    // shrunk.
    const std::size_t count = Components().size();
    for (std::size_t i = 0; i < std::min(count, Components().size()) && !halted; ++i)
        Components()[i]->Update(dt);

    if (ended)
        return;
    // A halt ends here: the components missed this tick, but `HandleUpdate` already runs again.
    halted = stopped = false;
    HandleUpdate(dt);
}

void Window::DispatchPaint(Graphics& g) {
    HandlePaint(g);
    for (Component* component : Components())
        if (component->Visible)
            component->Draw(g, Position + component->Position);
}

void Window::DispatchMouseMove(Point at, Point delta) {
    ForEachUsable([&](Component& component) {
        const Point local = InComponent(component, at);
        component.HandleMouseMove(local, delta);
        // A component that was removed by its own handler has set `halted`, and its reference must
        // not be used again.
        if (!halted)
            TrackCrossing(component, local, delta);
    });
    if (!stopped)
        HandleMouseMove(at, delta);
}

void Window::DispatchMouseDown(Point at, int button) {
    // A press on no usable component clears the focus. `hit` remembers the outcome, as `focused`
    // may change while the press is handled.
    focused = UsableAt(at);
    const bool hit = focused != nullptr;
    if (hit)
        focused->HandlePress(InComponent(*focused, at), button);
    ForEachUsable([&](Component& component) { component.HandleMouseDown(at - Position, button); });
    if (!stopped)
        HandleMouseDown(at, button);

    // The pixels just right of and below the window still count as inside.
    if (!hit && !ended && !at.IsInside(Position, Size + Point{1, 1}))
        HandleCancelRequest(CancelMethod::PressOutside);
}

void Window::DispatchMouseUp(Point at, int button) {
    if (Component* target = UsableAt(at))
        target->HandleRelease(InComponent(*target, at), button);
    ForEachUsable([&](Component& component) { component.HandleMouseUp(at - Position, button); });
    if (!stopped)
        HandleMouseUp(at, button);
}

void Window::DispatchWheel(Point at, int delta) {
    // Looks for the topmost component of any kind and tests it afterwards, so a locked one on top
    // keeps the wheel from those beneath it.
    Component* target = TopmostAt(at - Position, [](const Component&) { return true; });
    if (target && !halted && IsUsable(*target))
        target->HandleWheelInside(InComponent(*target, at), delta);
    ForEachUsable(
        [&](Component& component) { component.HandleWheel(InComponent(component, at), delta); });
    if (!stopped)
        HandleWheel(at, delta);
}

void Window::DispatchKeyDown(const KeyEvent& event) {
    // Keys disregard `halted`; `Forget` has cleared the focus if its component was removed.
    if (focused && IsUsable(*focused))
        focused->HandleKeyDown(event);
    if (!stopped)
        HandleKeyDown(event);

    // The key may have closed the window for good; Escape or Return must not then activate a
    // button as well.
    if (ended)
        return;
    if (event.key == key::Escape)
        HandleCancelRequest(CancelMethod::Escape);
    else if (event.key == key::Return || event.key == key::KeypadEnter)
        HandleConfirmRequest();
}

void Window::DispatchKeyUp(const KeyEvent& event) {
    if (focused && IsUsable(*focused))
        focused->HandleKeyUp(event);
    if (!stopped)
        HandleKeyUp(event);
}

void Window::HandleCancelRequest(CancelMethod method) {
    // A press outside does nothing by default; a window that should close on it overrides this.
    if (CancelButton && method == CancelMethod::Escape)
        CancelButton->Activate();
}

void Window::HandleConfirmRequest() {
    if (OkayButton)
        OkayButton->Activate();
}

} // namespace ui
