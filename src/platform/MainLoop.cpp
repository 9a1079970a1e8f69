/*
 * Runs the program frame by frame on behalf of the window manager. Each round delivers the waiting
 * events, lets the manager update and render, shows the result in the window, rests, and polls the
 * client if that is due. The constructor copies the window's mode into the manager and hands it
 * the callbacks, among them `Run` itself.
 */
#include "platform/MainLoop.h"

#include "client/Client.h"
#include "platform/FramePacer.h"
#include "platform/SdlWindow.h"
#include "util/Process.h"

#include <SDL.h>
#include <chrono>

namespace {

constexpr int PollMilliseconds = 250;

// Key codes and modifier bits pass to the interface untranslated, so its constants must equal
// SDL's.
static_assert(ui::modifier::Shift == KMOD_SHIFT && ui::modifier::Ctrl == KMOD_CTRL &&
              ui::modifier::Alt == KMOD_ALT && ui::key::F1 == SDLK_F1);

// The steady clock does not jump when the system's time is set, so differences between two calls
// can be relied on.
std::int64_t Milliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int GetKeyModifiers() {
    return SDL_GetModState();
}

ui::KeyEvent ToKeyEvent(const SDL_keysym& key) {
    return {.key = key.sym,
            .character = key.unicode,
            .shift = (key.mod & KMOD_SHIFT) != 0,
            .ctrl = (key.mod & KMOD_CTRL) != 0,
            .alt = (key.mod & KMOD_ALT) != 0};
}

/// 0 for a real button.
int WheelStepOf(int button) {
    return button == SDL_BUTTON_WHEELUP ? 1 : button == SDL_BUTTON_WHEELDOWN ? -1 : 0;
}

} // namespace

MainLoop::MainLoop(SdlWindow& shownIn, Client& polled) : window(shownIn), client(polled) {
    manager.SetScale(window.Mode().scale);
    manager.SetFullscreen(window.Mode().fullscreen);
    manager.SetMaximumSize(window.DesktopSize());
    manager.SetFastQuit(client.ReadPrefBool("FastQuit", true));
    manager.Start({
        .runLoop = [this] { Run(); },
        .milliseconds = Milliseconds,
        .keyModifiers = GetKeyModifiers,
        .setClipboardText = [this](const std::string& text) { clipboard.SetClipboardText(text); },
        .getClipboardText = [this] { return clipboard.GetClipboardText(); },
        .openUri = OpenUri,
    });
}

void MainLoop::Run() {
    FramePacer pacer;
    std::int64_t frameStart = Milliseconds();
    while (!manager.ShouldLeaveLoop()) {
        DeliverEvents();
        // An event may have asked to leave, and then no further frame is drawn.
        if (manager.ShouldLeaveLoop())
            return;
        manager.Update();
        manager.Render();
        FollowDisplayMode();
        window.BlitScreen(manager.GetGraphics());

        // The work is noted before the rest and the whole frame after it. At a limit of 50 frames
        // a second and a smoothed work time of 8 ms, the rest is 20 - 8 = 12 ms.
        pacer.NoteWork(Milliseconds() - frameStart);
        if (manager.IsFrameRateCapped())
            SDL_Delay(pacer.RestFor(manager.GetFpsLimit()));
        const std::int64_t now = Milliseconds();
        pacer.NoteFrame(now - frameStart);
        manager.SetFrameRate(pacer.FrameRate());

        // The next frame starts before the client is polled, so the time that the poll takes
        // shortens the next rest.
        frameStart = now;
        PollClientWhenDue(now);
    }
}

void MainLoop::DeliverEvents() {
    for (SDL_Event event; window.PollEvent(event);)
        Deliver(event);
}

void MainLoop::Deliver(const SDL_Event& event) {
    // The mouse comes in window pixels: at scale 2, (100, 60) is the point (50, 30) of the
    // picture.
    const auto positionOf = [this](const auto& mouse) {
        return ui::Point{mouse.x, mouse.y} / window.Mode().scale;
    };
    switch (event.type) {
    case SDL_KEYDOWN: manager.KeyDown(ToKeyEvent(event.key.keysym)); break;
    case SDL_KEYUP: manager.KeyUp(ToKeyEvent(event.key.keysym)); break;
    case SDL_MOUSEMOTION: manager.MouseMove(positionOf(event.motion)); break;
    case SDL_MOUSEBUTTONDOWN:
        if (const int step = WheelStepOf(event.button.button))
            manager.MouseWheel(positionOf(event.button), step);
        else
            manager.MouseDown(positionOf(event.button), event.button.button);
        break;
    // SDL reports a turn of the wheel as a press and a release. The press has already been
    // delivered as a step, so its release is dropped.
    case SDL_MOUSEBUTTONUP:
        if (WheelStepOf(event.button.button) == 0)
            manager.MouseUp(positionOf(event.button), event.button.button);
        break;
    case SDL_QUIT:
        // With fast quit on, the program stops at once. Otherwise the request goes to PopWindow,
        // and the loop stops if that returns true.
        if (manager.GetFastQuit() || manager.PopWindow())
            manager.Stop();
        break;
    case SDL_SYSWMEVENT: clipboard.HandleMessage(*event.syswm.msg); break;
    default: break;
    }
}

void MainLoop::FollowDisplayMode() {
    const DisplayMode wanted{manager.GetScale() == 2 ? 2 : 1, manager.GetFullscreen()};
    if (wanted == window.Mode())
        return;
    window.SetDisplayMode(wanted);
    // A mode that was refused must not be asked for again in every frame.
    manager.SetScale(window.Mode().scale);
    manager.SetFullscreen(window.Mode().fullscreen);
}

void MainLoop::PollClientWhenDue(std::int64_t now) {
    // The gap must be longer than the interval: after a poll at 1000, the next can come at 1251.
    if (now - lastPoll <= PollMilliseconds)
        return;
    lastPoll = now;
    client.Poll();
}
