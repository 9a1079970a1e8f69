#include "platform/Clipboard.h"

#include "platform/SignalsHeld.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <array>
#include <cstdio>

namespace {

/// A turn on SDL's connection to the X server. X errors are dropped meanwhile: by default they end
/// the process, and a program that asks for the text may be gone before it is answered.
class XConnection {
public:
    XConnection() {
        SDL_VERSION(&system.version);
        isOpen = SDL_GetWMInfo(&system) > 0 && system.subsystem == SDL_SYSWM_X11;
        if (!isOpen)
            return;
        system.info.x11.lock_func();
        previousHandler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~XConnection() {
        if (!isOpen)
            return;
        XSync(GetDisplay(), False);
        XSetErrorHandler(previousHandler);
        system.info.x11.unlock_func();
    }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    explicit operator bool() const { return isOpen; }
    Display* GetDisplay() const { return system.info.x11.display; }
    Window GetWindow() const { return system.info.x11.window; }
    /// Creates the atom where the server does not have it yet.
    Atom AtomNamed(const char* name) const { return XInternAtom(GetDisplay(), name, False); }

private:
    SignalsHeld held;
    SDL_SysWMinfo system{};
    XErrorHandler previousHandler = nullptr;
    bool isOpen = false;
};

/// Puts what `request` asks for on the asking window. False when we have no such thing.
bool Deliver(const XConnection& x, const XSelectionRequestEvent& request,
             const std::optional<std::string>& text) {
    const auto store = [&](Atom type, int bitsEach, const void* items, std::size_t count) {
        XChangeProperty(x.GetDisplay(), request.requestor, request.property, type, bitsEach,
                        PropModeReplace, static_cast<const unsigned char*>(items), int(count));
    };
    const std::array<Atom, 2> targets{x.AtomNamed("TARGETS"), XA_STRING};
    if (request.target == targets[0])
        store(XA_ATOM, 32, targets.data(), targets.size());
    else if (request.target == XA_STRING && text)
        store(XA_STRING, 8, text->c_str(), text->size() + 1);
    else
        return false;
    return true;
}

void Answer(const XSelectionRequestEvent& request, const std::optional<std::string>& text) {
    const XConnection x;
    if (!x)
        return;
    XEvent reply{};
    reply.xselection = {.type = SelectionNotify,
                        .requestor = request.requestor,
                        .selection = request.selection,
                        .target = request.target,
                        .property = Deliver(x, request, text) ? request.property : None,
                        .time = request.time};
    XSendEvent(x.GetDisplay(), request.requestor, False, NoEventMask, &reply);
}

} // namespace

void Clipboard::SetClipboardText(std::string copied) {
    text = std::move(copied);
    if (const XConnection x; x)
        XSetSelectionOwner(x.GetDisplay(), x.AtomNamed("CLIPBOARD"), x.GetWindow(), CurrentTime);
}

std::string Clipboard::GetClipboardText() const {
    std::puts("Not implemented: get text from clipboard");
    return text.value_or("");
}

void Clipboard::HandleMessage(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& event = message.event.xevent;
    if (event.type == SelectionClear)
        text.reset();
    else if (event.type == SelectionRequest)
        Answer(event.xselectionrequest, text);
}
