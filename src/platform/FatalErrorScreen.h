#pragma once

#include <csignal>
#include <pthread.h>
#include <string>
#include <vector>

class Canvas;
class SdlWindow;

/// The blue notice that takes the program's place when it cannot go on. While this object lives, a
/// fatal signal on any thread brings it up, so it must not outlive the window or the picture.
class FatalErrorScreen {
public:
    /// On the main thread. `screen` holds the latest frame.
    FatalErrorScreen(SdlWindow& shownIn, Canvas& screen, const std::string& saveServerHost);
    ~FatalErrorScreen();
    FatalErrorScreen(const FatalErrorScreen&) = delete;
    FatalErrorScreen& operator=(const FatalErrorScreen&) = delete;

    /// Shows the notice until the window is closed, then ends the process with status 255.
    [[noreturn]] void Show(const char* message);

private:
    static void HandleFatalSignal(int signal);
    void Draw(const char* message);

    SdlWindow& window;
    Canvas& picture;
    const pthread_t mainThread = pthread_self();
    /// Composed ahead, since the fault may have damaged the heap.
    const std::string helpText;
    /// The fault may be that the ordinary stack is full.
    std::vector<char> handlerStack;
    stack_t previousHandlerStack{};
};
