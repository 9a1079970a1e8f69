/*
 * Owns SDL's video side: it starts SDL, opens the window, copies pictures into its surface and
 * hands out events. `Open` starts SDL before it constructs the object, because the constructor
 * already asks SDL for the desktop's size, and sets the video mode last. From then on the calls
 * that change the mode, show a picture or fetch an event hold the signals back while they are
 * inside SDL.
 */
#include "platform/SdlWindow.h"

#include "graphics/Canvas.h"
#include "platform/SignalsHeld.h"
#include "platform/WindowIcon.h"
#include "util/Product.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef __SANITIZE_ADDRESS__
/// Xlib never frees two small names of the input method that SDL opens.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libX11.so";
}
#endif

namespace {

constexpr int BitsPerPixel = 32;

bool InitialiseSdl() {
    // SDL probes the X server, hangs up and connects again. A server that has no other client
    // resets in between, and may drop the second connection.
    const std::unique_ptr<Display, int (*)(Display*)> keepAwake(XOpenDisplay(nullptr),
                                                                XCloseDisplay);
    // Without SDL_INIT_NOPARACHUTE, SDL would install handlers of its own for fatal signals.
    return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) == 0;
}

SDL_Surface* OpenVideoMode(DisplayMode mode) {
    SDL_Surface* surface =
        SDL_SetVideoMode(WindowWidth * mode.scale, WindowHeight * mode.scale, BitsPerPixel,
                         SDL_SWSURFACE | (mode.fullscreen ? SDL_FULLSCREEN : 0));
    if (!surface)
        std::fprintf(stderr, "Setting the video mode: %s\n", SDL_GetError());
    return surface;
}

// Three different bytes show where each colour lands: the result matches only if red, green and
// blue sit in the same places as in 0xRRGGBB.
bool HasOurLayout(const SDL_PixelFormat& format) {
    return SDL_MapRGB(&format, 0x33, 0x55, 0x77) == 0x335577;
}

// Drops the bits that the format has no room for, then moves each colour to its place. Where red
// and blue are swapped and all have 8 bits, 0x335577 becomes 0x775533.
Uint32 Converted(Pixel pixel, const SDL_PixelFormat& format) {
    const Rgba colour = Rgba::FromPixel(pixel);
    return Uint32(colour.R) >> format.Rloss << format.Rshift |
           Uint32(colour.G) >> format.Gloss << format.Gshift |
           Uint32(colour.B) >> format.Bloss << format.Bshift;
}

// The pitch is in bytes and may exceed the visible width, so it is turned into pixels first.
Uint32* RowOf(SDL_Surface& surface, int y) {
    return static_cast<Uint32*>(surface.pixels) + y * (surface.pitch / sizeof(Uint32));
}

void WriteDoubled(const Pixel* __restrict source, Uint32* __restrict target) {
    for (int x = 0; x < WindowWidth; ++x)
        target[2 * x] = target[2 * x + 1] = source[x];
}

void CopyPicture(const Canvas& picture, SDL_Surface& surface, int scale) {
    const SDL_PixelFormat& format = *surface.format;
    const bool needsConversion = !HasOurLayout(format);
    std::array<Uint32, WindowWidth> converted;
    for (int y = 0; y < WindowHeight; ++y) {
        const Pixel* source = picture.Row(y).data();
        if (needsConversion) {
            std::transform(source, source + WindowWidth, converted.begin(),
                           [&](Pixel pixel) { return Converted(pixel, format); });
            source = converted.data();
        }
        Uint32* target = RowOf(surface, y * scale);
        if (scale == 1) {
            std::copy_n(source, WindowWidth, target);
        } else {
            WriteDoubled(source, target);
            // The second row is a copy of the finished first: at scale 2, row 3 of the picture
            // fills rows 6 and 7. This counts on the scale being 1 or 2.
            std::copy_n(target, 2 * WindowWidth, RowOf(surface, 2 * y + 1));
        }
    }
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(DisplayMode mode) {
    if (!InitialiseSdl()) {
        std::fprintf(stderr, "Initializing SDL: %s\n", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlWindow> window(new SdlWindow);
    window->mode = mode;
    window->surface = OpenVideoMode(mode);
    // If the mode was refused, the window is destroyed on return, which shuts SDL down again.
    return window->surface ? std::move(window) : nullptr;
}

SdlWindow::SdlWindow() {
    // A script can end the process without unwinding, and must not leave the desktop in our mode.
    std::atexit(SDL_Quit);

    // Once a mode is set, this describes the window instead.
    const SDL_VideoInfo& desktop = *SDL_GetVideoInfo();
    desktopSize = {desktop.current_w, desktop.current_h};

    SDL_EnableUNICODE(1);
    // SDL leaves these events out by default, and the clipboard is driven by them.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SetWindowIcon();
    SDL_WM_SetCaption(std::string(product::Title).c_str(), "Mirelab");
}

SdlWindow::~SdlWindow() {
    SDL_Quit();
}

void SdlWindow::SetDisplayMode(DisplayMode wanted) {
    const SignalsHeld held;
    // Setting a mode invalidates the surface before it, so the pointer is replaced even on
    // failure. If the old mode cannot be reopened either, it stays null and BlitScreen does
    // nothing.
    surface = OpenVideoMode(wanted);
    if (surface)
        mode = wanted;
    else
        surface = OpenVideoMode(mode);
}

void SdlWindow::BlitScreen(const Canvas& picture) {
    const SignalsHeld held;
    if (!surface || SDL_LockSurface(surface) < 0)
        return;
    CopyPicture(picture, *surface, mode.scale);
    SDL_UnlockSurface(surface);
    // Four zeros stand for the whole surface, which must be unlocked by now.
    SDL_UpdateRect(surface, 0, 0, 0, 0);
}

bool SdlWindow::PollEvent(SDL_Event& event) {
    const SignalsHeld held;
    return SDL_PollEvent(&event) != 0;
}
