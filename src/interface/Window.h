#pragma once

#include "interface/Container.h"

namespace ui {

class Button;

/// As a window's position: centre it when it is shown. Each -1 also works alone.
inline constexpr Point Centred{-1, -1};

enum class CancelMethod { PressOutside, Escape };

/// The base of every screen and dialog: it hands each event to its components and then to its own
/// hooks. All points are screen coordinates.
///
/// A window has one of three owners:
/// - the window manager, when made by `ui::Open`; it is destroyed after the event that closes it;
/// - a controller, which holds it as a member and never destroys it from one of its own events;
/// - a `ui::Owned` pointer, which may let go of it at any moment.
/// However it ends, it leaves the stack wherever it lies.
class Window : public Container {
public:
    Window(Point position, Point size) : Position(position), Size(size) {}
    virtual ~Window();

    Point Position;
    Point Size;

    /// Puts it on top, unless it is on the stack already.
    void Show();
    /// Takes it off the stack, wherever it lies.
    void Close();
    bool IsShown() const;
    bool IsOnTop() const;

    /// Null clears the focus.
    void FocusComponent(Component* component) { focused = component; }
    bool IsFocused(const Component* component) const { return component == focused; }

    /// Until the next tick, pointer events reach neither the components nor the hooks.
    void Halt() { halted = stopped = true; }

    virtual void ShowTooltip(Component& /*sender*/, Point /*inSender*/,
                             const std::string& /*text*/) {}

    // For the window manager. Override these to see an event before the components do.
    virtual void DispatchUpdate(float dt);
    virtual void DispatchPaint(Graphics& g);
    virtual void DispatchMouseMove(Point at, Point delta);
    virtual void DispatchMouseDown(Point at, int button);
    virtual void DispatchMouseUp(Point at, int button);
    virtual void DispatchWheel(Point at, int delta);
    virtual void DispatchKeyDown(const KeyEvent& event);
    virtual void DispatchKeyUp(const KeyEvent& event);

    Window* HostWindow() final { return this; }
    Point ContentOrigin() const final { return Position; }

protected:
    /// After the components' ticks.
    virtual void HandleUpdate(float /*dt*/) {}
    /// Before the components are painted.
    virtual void HandlePaint(Graphics& /*g*/) {}
    /// It is on top again.
    virtual void HandleFocus() {}
    /// Another window has covered it.
    virtual void HandleBlur() {}
    /// By default Escape activates `CancelButton`.
    virtual void HandleCancelRequest(CancelMethod method);
    /// Return or Enter; by default it activates `OkayButton`.
    virtual void HandleConfirmRequest();
    virtual void HandleMouseMove(Point /*at*/, Point /*delta*/) {}
    virtual void HandleMouseDown(Point /*at*/, int /*button*/) {}
    virtual void HandleMouseUp(Point /*at*/, int /*button*/) {}
    virtual void HandleWheel(Point /*at*/, int /*delta*/) {}
    virtual void HandleKeyDown(const KeyEvent& /*event*/) {}
    virtual void HandleKeyUp(const KeyEvent& /*event*/) {}

    /// Closes it for good: none of its components or hooks hears of any further event.
    void SelfDestruct();

    Button* OkayButton = nullptr;
    Button* CancelButton = nullptr;

private:
    friend class Panel;
    friend class WindowManager;
    friend struct Retire;

    void End() { halted = stopped = ended = true; }
    /// Resolves the position's -1s.
    void Place();
    void ComponentAdded(Component& component) override;
    void ComponentLeaving(Component& component) override;
    /// Drops every pointer to the component, or to anything inside it.
    void Forget(const Component& component);

    /// Visits the visible, unlocked components from the top down, until halted.
    template <class Visit>
    void ForEachUsable(Visit visit);
    Component* UsableAt(Point at) const;
    Point InComponent(const Component& component, Point at) const;

    Component* focused = nullptr;
    bool halted = false;  ///< pointer events and ticks skip the components
    bool stopped = false; ///< events skip the window's own hooks
    bool ended = false;   ///< it only waits to be destroyed
};

} // namespace ui
