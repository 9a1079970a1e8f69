/*
 * Turns a fatal signal, or a direct call of `Show`, into an error notice that stays up until the
 * window is closed. The constructor gives the main thread a separate stack for signals and
 * installs the handler, and the destructor takes both back. A fault on the main thread leads
 * straight to `Show`; one on another thread is sent on to the main thread first.
 */
#include "platform/FatalErrorScreen.h"

#include "graphics/Graphics.h"
#include "platform/SdlWindow.h"
#include "platform/SignalsHeld.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr Rgba Backdrop{17, 114, 169, 210};
constexpr int ExitStatus = 255;
constexpr std::size_t HandlerStackBytes = 256 << 10;
constexpr Uint32 RepaintMilliseconds = 50;
/// The fault may have left a lock taken that showing the notice needs. Rather than hang for ever,
/// the process then ends after this long.
constexpr unsigned WatchdogSeconds = 30;

// The handler is given nothing but the signal's number, so it finds the object here. It is set
// before the handler goes in and cleared after the handler is gone.
FatalErrorScreen* installed = nullptr;

const char* MessageFor(int signal) {
    switch (signal) {
    case SIGILL: return "Program execution exception";
    case SIGABRT: return "Unexpected program abort";
    case SIGFPE: return "Floating point exception";
    default: return "Memory read/write error";
    }
}

void SetFatalSignalHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_ONSTACK;
    for (const int signal : FatalSignals)
        sigaction(signal, &action, nullptr);
}

bool TakeQuitRequest(SdlWindow& window) {
    SDL_Event event;
    while (window.PollEvent(event))
        if (event.type == SDL_QUIT)
            return true;
    return false;
}

} // namespace

FatalErrorScreen::FatalErrorScreen(SdlWindow& shownIn, Canvas& screen,
                                   const std::string& saveServerHost)
    : window(shownIn),
      picture(screen),
      helpText("An unrecoverable fault has occured, please report the error by visiting the "
               "website below\nhttp://" +
               saveServerHost + "/Retrolab"),
      handlerStack(HandlerStackBytes) {
    installed = this;
    const stack_t stack{.ss_sp = handlerStack.data(), .ss_size = handlerStack.size()};
    sigaltstack(&stack, &previousHandlerStack);
    SetFatalSignalHandler(HandleFatalSignal);
}

FatalErrorScreen::~FatalErrorScreen() {
    SetFatalSignalHandler(SIG_DFL);
    sigaltstack(&previousHandlerStack, nullptr);
    installed = nullptr;
}

void FatalErrorScreen::Show(const char* message) {
    // With the default actions back, a second fault while the notice is drawn ends the process
    // instead of coming back here.
    SetFatalSignalHandler(SIG_DFL);
    Draw(message);
    do {
        // Each round starts the time afresh, so the limit applies to a single repaint and not to
        // how long the notice is read.
        alarm(WatchdogSeconds);
        window.BlitScreen(picture);
        SDL_Delay(RepaintMilliseconds);
    } while (!TakeQuitRequest(window));

    // No destructors: other threads are still at work, on state that can no longer be trusted.
    SDL_Quit();
    // _Exit does not flush the standard streams.
    std::fflush(stdout);
    std::_Exit(ExitStatus);
}

void FatalErrorScreen::HandleFatalSignal(int signal) {
    if (pthread_equal(pthread_self(), installed->mainThread))
        installed->Show(MessageFor(signal));

    // Only the main thread may use the window, and this one must never resume.
    pthread_kill(installed->mainThread, signal);
    // pause returns whenever a handler has run, hence the loop.
    for (;;)
        pause();
}

void FatalErrorScreen::Draw(const char* message) {
    constexpr int Top = WindowHeight / 2 - 100;
    constexpr int LineStep = Graphics::GlyphHeight + 4;
    std::array<char, 64> details;
    // A long message is cut: "Details: " and the final zero leave it 54 of the 64 characters.
    std::snprintf(details.data(), details.size(), "Details: %s", message);

    const int left = WindowWidth / 2 - Graphics::TextSize(helpText).X / 2;
    picture.FillRect(0, 0, WindowWidth, WindowHeight, Backdrop);
    picture.DrawText(left, Top, "ERROR", White);
    picture.DrawText(left, Top + LineStep, details.data(), White);
    picture.DrawText(left, Top + 2 * LineStep, helpText, White);
}
