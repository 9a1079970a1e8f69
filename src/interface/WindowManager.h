#pragma once

#include "interface/Window.h"

#include <cstdint>
#include <ctime>

namespace ui {

/// What the interface needs of the desktop. The platform layer fills it in, or a test does.
struct Desktop {
    /// Runs frames until `WindowManager::ShouldLeaveLoop`.
    std::function<void()> runLoop;
    /// Monotonic.
    std::function<std::int64_t()> milliseconds;
    /// The bits of `ui::modifier`.
    std::function<int()> keyModifiers;
    std::function<void(const std::string&)> setClipboardText;
    std::function<std::string()> getClipboardText;
    std::function<void(const std::string&)> openUri;
};

/// The stack of windows, the screen they draw on, and the display settings. Only the top window
/// gets input, ticks and paints; what lay under it shows as a darkened picture.
class WindowManager {
public:
    static WindowManager& Instance();

    void Start(Desktop newDesktop);
    void Stop() { running = false; }
    bool IsRunning() const { return running; }
    /// For the innermost main loop: the program has stopped, or the window that the loop waits for
    /// has closed.
    bool ShouldLeaveLoop() const;
    /// Empties the stack, telling nobody, and destroys the windows it owns. Call it after the main
    /// loop, while whatever those windows refer to is still alive.
    void CloseAll();

    const Desktop& GetDesktop() const { return desktop; }
    Graphics& GetGraphics() { return screen; }

    /// The top window, or null.
    Window* GetWindow() const { return stack.empty() ? nullptr : stack.back().window; }
    bool IsShown(const Window& window) const;
    /// Does nothing for a window that is on the stack already.
    void PushWindow(Window& window);
    /// Closes the top window. True when none is left.
    bool PopWindow();
    void CloseWindow(Window& window);
    /// Shows the window and owns it until it closes; see `ui::Open`.
    void Adopt(std::unique_ptr<Window> window);
    /// Runs the main loop until the window closes. If the program stops first, closes it.
    void WaitUntilClosed(Window& window);

    /// Keeps the object alive until no event is being dispatched.
    void DestroyAfterEvent(std::shared_ptr<void> object);

    void Update();
    void Render();
    void KeyDown(const KeyEvent& event);
    void KeyUp(const KeyEvent& event);
    void MouseMove(Point at);
    void MouseDown(Point at, int button);
    void MouseUp(Point at, int button);
    void MouseWheel(Point at, int delta);

    Point GetMousePosition() const { return mouse; }
    /// The numbers of the held mouse buttons, ORed together.
    int GetHeldButtons() const { return heldButtons; }
    /// Whether this was the last key to go down, and none has come up since.
    bool IsKeyHeld(int key) const { return heldKey == key; }

    /// The measured frames a second, from which the ticks' `dt` follows.
    void SetFrameRate(float fps);
    float GetFrameRate() const { return frameRate; }
    float GetFpsLimit() const { return fpsLimit; }
    void SetFpsLimit(float limit) { fpsLimit = limit; }
    /// A limit of 2 or less is no limit.
    bool IsFrameRateCapped() const { return fpsLimit > 2; }

    int GetScale() const { return scale; }
    void SetScale(int newScale) { scale = newScale; }
    bool GetFullscreen() const { return fullscreen; }
    void SetFullscreen(bool on) { fullscreen = on; }
    /// Whether the desktop's quit request ends the program, or only closes the top window.
    bool GetFastQuit() const { return fastQuit; }
    void SetFastQuit(bool on) { fastQuit = on; }
    /// The size of the desktop.
    Point GetMaximumSize() const { return maximumSize; }
    void SetMaximumSize(Point size) { maximumSize = size; }

    /// The processor clock after the last tick, against which scripts are timed.
    std::clock_t GetLastTick() const { return lastTick; }
    void SetLastTick(std::clock_t tick) { lastTick = tick; }

private:
    friend class Window;
    friend struct Retire;
    class EventScope;

    struct Layer {
        Window* window = nullptr;
        std::optional<ImageBuffer> backdrop;   ///< the screen as this window found it
        std::optional<Point> mouseWhenCovered; ///< set until it is told that it is on top again
    };

    WindowManager() = default;
    ~WindowManager();

    /// Takes the window off the stack without calling into any window.
    void Unlink(Window& window);
    void WakeUncoveredWindow();
    void DestroyRetired();
    template <class Event>
    void Dispatch(Event event);

    Desktop desktop;
    Graphics screen;
    std::vector<Layer> stack;
    std::vector<std::unique_ptr<Window>> adopted;
    std::vector<std::shared_ptr<void>> retired;
    const Window* awaited = nullptr;
    int eventDepth = 0;
    int fadeStepsLeft = 0;
    bool running = false;

    Point mouse;
    int heldButtons = 0;
    std::optional<int> heldKey;

    float frameRate = 0;
    float dt = 0; ///< 1 at 60 frames a second
    float fpsLimit = 60;
    int scale = 1;
    bool fullscreen = false;
    bool fastQuit = true;
    Point maximumSize;
    std::clock_t lastTick = 0;
};

/// Makes and shows a window that nobody needs to keep: it is destroyed after the event that closes
/// it, and the reference is good until then.
template <class Kind, class... Arguments>
Kind& Open(Arguments&&... arguments) {
    auto made = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
    Kind& window = *made;
    WindowManager::Instance().Adopt(std::move(made));
    return window;
}

} // namespace ui
