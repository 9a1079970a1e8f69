#pragma once

#include "util/Point.h"

#include <memory>

class Canvas;
struct SDL_Surface;
union SDL_Event;

struct DisplayMode {
    int scale = 1; ///< 1 or 2
    bool fullscreen = false;

    bool operator==(const DisplayMode&) const = default;
};

/// The program's one window on the desktop: pictures go out through it and events come in.
class SdlWindow {
public:
    /// Null, with the reason on standard error, when there can be no window in that mode.
    static std::unique_ptr<SdlWindow> Open(DisplayMode mode);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    ui::Point DesktopSize() const { return desktopSize; }
    DisplayMode Mode() const { return mode; }

    /// When the desktop refuses, the reason is printed and the window keeps the mode it had.
    void SetDisplayMode(DisplayMode wanted);

    /// Shows a picture of the window's logical size, enlarged by the scale.
    void BlitScreen(const Canvas& picture);

    /// False when no event is waiting.
    bool PollEvent(SDL_Event& event);

private:
    SdlWindow();

    ui::Point desktopSize;
    DisplayMode mode;
    SDL_Surface* surface = nullptr; ///< SDL's own
};
