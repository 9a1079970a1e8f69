#pragma once

#include "interface/WindowManager.h"
#include "platform/Clipboard.h"

class Client;
class SdlWindow;
union SDL_Event;

/// Joins the window manager to the desktop: events in, frames out at a steady pace, and the client
/// polled in between.
class MainLoop {
public:
    /// Starts the window manager, which may call back into this object from then on.
    MainLoop(SdlWindow& shownIn, Client& polled);
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    /// Runs frames until the manager says to leave. A blocking prompt runs it again from within.
    void Run();

private:
    void DeliverEvents();
    void Deliver(const SDL_Event& event);
    void FollowDisplayMode();
    void PollClientWhenDue(std::int64_t now);

    ui::WindowManager& manager = ui::WindowManager::Instance();
    SdlWindow& window;
    Client& client;
    Clipboard clipboard;
    std::int64_t lastPoll = 0;
};
