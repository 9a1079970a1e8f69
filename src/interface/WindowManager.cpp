/*
 * Keeps the stack of shown windows and sends input, ticks and painting to the top one through
 * `Dispatch`. A covered window's layer remembers where the mouse was, and that record marks it to
 * be woken when it is on top again. Adopted windows that leave the stack move to `retired` and are
 * destroyed only once `eventDepth` is back to zero, because their own methods may still be
 * running. `WaitUntilClosed` nests a main loop inside an event, so dispatches can be several
 * levels deep.
 */
#include "interface/WindowManager.h"

#include <algorithm>
#include <utility>

namespace ui {
namespace {

constexpr int FadeSteps = 20;
constexpr Rgba FadeStep = Black.WithAlpha(5);
constexpr float NominalFrameRate = 60;

bool CoversScreen(const Window& window) {
    return window.Position == Point{} && window.Size == Point{WindowWidth, WindowHeight};
}

} // namespace

/// While one exists, no retired window or widget is destroyed: any of them may be on the call
/// stack, below a nested main loop if not in this event.
class WindowManager::EventScope {
public:
    // A count and not a flag, since scopes nest: only the outermost one brings it back to zero.
    explicit EventScope(WindowManager& manager) : depth(manager.eventDepth) { ++depth; }
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;
    ~EventScope() { --depth; }

private:
    int& depth;
};

WindowManager& WindowManager::Instance() {
    static WindowManager manager;
    return manager;
}

WindowManager::~WindowManager() {
    CloseAll();
}

void WindowManager::Start(Desktop newDesktop) {
    desktop = std::move(newDesktop);
    mouse = {};
    heldButtons = 0;
    heldKey.reset();
    running = true;
}

bool WindowManager::ShouldLeaveLoop() const {
    // Leaves a nested loop when its awaited window is off the stack, and every loop once `running`
    // is false.
    return !running || (awaited && !IsShown(*awaited));
}

void WindowManager::CloseAll() {
    // Unlinks without waking, so no window gets the focus just to be closed next.
    while (Window* top = GetWindow())
        Unlink(*top);
    DestroyRetired();
}

bool WindowManager::IsShown(const Window& window) const {
    return std::ranges::find(stack, &window, &Layer::window) != stack.end();
}

void WindowManager::PushWindow(Window& window) {
    // A window that has ended can never return to the stack.
    if (window.ended || IsShown(window))
        return;
    const EventScope scope(*this);
    Layer layer{&window, std::nullopt, std::nullopt};
    Window* covered = GetWindow();
    if (covered) {
        // Copies the screen as last painted, to be drawn behind the new window.
        layer.backdrop.emplace(screen);
        stack.back().mouseWhenCovered = mouse;
    }
    stack.push_back(std::move(layer));
    fadeStepsLeft = FadeSteps;
    // Comes after the push, because `ComponentAdded` ignores components of an unplaced window that
    // is not shown.
    window.Place();
    if (covered)
        covered->HandleBlur();
}

bool WindowManager::PopWindow() {
    if (Window* top = GetWindow())
        CloseWindow(*top);
    return stack.empty();
}

void WindowManager::CloseWindow(Window& window) {
    Unlink(window);
    WakeUncoveredWindow();
}

void WindowManager::Unlink(Window& window) {
    const auto layer = std::ranges::find(stack, &window, &Layer::window);
    if (layer == stack.end())
        return;
    // The backdrop of the window above still shows the one that is leaving.
    if (const auto above = layer + 1; above != stack.end())
        above->backdrop = std::move(layer->backdrop);
    stack.erase(layer);

    const auto owner = std::ranges::find(adopted, &window, &std::unique_ptr<Window>::get);
    if (owner != adopted.end()) {
        // Only adopted windows are ended and retired; others merely leave the stack, and their
        // owners may show them again.
        window.End();
        retired.emplace_back(std::move(*owner));
        adopted.erase(owner);
    }
}

void WindowManager::WakeUncoveredWindow() {
    if (stack.empty())
        return;
    // Taking the record out makes sure a window is woken once per covering. Without one, it was
    // not covered or is already awake.
    const auto mouseBefore = std::exchange(stack.back().mouseWhenCovered, std::nullopt);
    if (!mouseBefore)
        return;
    const EventScope scope(*this);
    Window* window = GetWindow();
    window->HandleFocus();
    // `HandleFocus` may have closed the window. Otherwise it catches up on the mouse: covered at
    // (10, 10) and woken at (50, 30), it sees a move of (40, 20).
    if (IsShown(*window))
        window->DispatchMouseMove(mouse, mouse - *mouseBefore);
}

void WindowManager::Adopt(std::unique_ptr<Window> window) {
    PushWindow(*window);
    // Handlers run by the push may already have closed the window. `Unlink` could not retire it
    // then, as it was not yet adopted, so that is done here.
    if (IsShown(*window))
        adopted.push_back(std::move(window));
    else
        retired.emplace_back(std::move(window));
}

void WindowManager::WaitUntilClosed(Window& window) {
    const EventScope scope(*this);
    // The outer awaited window is put back afterwards, on an exception too, so waits can nest.
    const Window* outer = std::exchange(awaited, &window);
    try {
        if (!ShouldLeaveLoop())
            desktop.runLoop();
    } catch (...) {
        awaited = outer;
        Unlink(window);
        throw;
    }
    awaited = outer;
    // Also needed when the loop ended because `running` turned false with the window still open.
    Unlink(window);
}

void WindowManager::DestroyAfterEvent(std::shared_ptr<void> object) {
    // Outside any event the pointer is simply dropped on return, which destroys the object if
    // nobody else holds it.
    if (eventDepth > 0)
        retired.push_back(std::move(object));
}

void WindowManager::DestroyRetired() {
    // Out of the member first: a destructor may retire something else.
    while (eventDepth == 0 && !retired.empty())
        std::exchange(retired, {}).clear();
}

template <class Event>
void WindowManager::Dispatch(Event event) {
    {
        const EventScope scope(*this);
        // A window that was destroyed while on top has left this to be done.
        WakeUncoveredWindow();
        if (Window* top = GetWindow())
            event(*top);
    }
    // Stands outside the block, since the scope must have ended for the depth to reach zero. In a
    // nested dispatch it does nothing and leaves the work to the outermost one.
    DestroyRetired();
}

void WindowManager::Update() {
    Dispatch([&](Window& top) { top.DispatchUpdate(dt); });
    lastTick = std::clock();
    // Darkens the stored backdrop itself, a little on each of the 20 ticks after a push, so the
    // effect builds up.
    if (fadeStepsLeft > 0 && !stack.empty()) {
        --fadeStepsLeft;
        if (auto& backdrop = stack.back().backdrop)
            backdrop->FillRect(0, 0, WindowWidth, WindowHeight, FadeStep);
    }
}

void WindowManager::Render() {
    Dispatch([&](Window& top) {
        if (const auto& backdrop = stack.back().backdrop; backdrop && !CoversScreen(top))
            screen.DrawImage(*backdrop, 0, 0);
        else
            screen.Clear();
        top.DispatchPaint(screen);
    });
}

void WindowManager::KeyDown(const KeyEvent& event) {
    heldKey = event.key;
    Dispatch([&](Window& top) { top.DispatchKeyDown(event); });
}

void WindowManager::KeyUp(const KeyEvent& event) {
    // Cleared whichever key came up.
    heldKey.reset();
    Dispatch([&](Window& top) { top.DispatchKeyUp(event); });
}

void WindowManager::MouseMove(Point at) {
    // Must come before `mouse` changes. The woken window first catches up to the old position and
    // then gets `delta`; woken later, by `Dispatch`, it would count this move twice.
    WakeUncoveredWindow();
    const Point delta = at - std::exchange(mouse, at);
    Dispatch([&](Window& top) { top.DispatchMouseMove(at, delta); });
}

void WindowManager::MouseDown(Point at, int button) {
    heldButtons |= button;
    Dispatch([&](Window& top) { top.DispatchMouseDown(at, button); });
}

void WindowManager::MouseUp(Point at, int button) {
    // Buttons are bit flags, so the others stay held.
    heldButtons &= ~button;
    Dispatch([&](Window& top) { top.DispatchMouseUp(at, button); });
}

void WindowManager::MouseWheel(Point at, int delta) {
    Dispatch([&](Window& top) { top.DispatchWheel(at, delta); });
}

void WindowManager::SetFrameRate(float fps) {
    frameRate = fps;
    // Scales a tick to 60 frames a second: a cap of 30 gives 2, one of 120 gives 0.5. Without a
    // cap it is 1.
    dt = IsFrameRateCapped() ? NominalFrameRate / fps : 1;
}

} // namespace ui
