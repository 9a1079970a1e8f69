/*
 * Runs an Xvfb process and watches and works the game's window from outside: Xlib finds the window
 * and reads its pixels, xdotool moves the pointer and presses keys. Scale(), Screen() and MoveTo()
 * look the window up afresh through FindGame(), because it can move, change scale or vanish
 * between calls, and use the result to convert between logical and desktop pixels. DISPLAY must
 * name the new server before the connection opens, and the connection must close before the server
 * stops.
 */
#include "app/XServer.h"

#include "util/Product.h"
#include "util/Text.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace {

/// Where the game's window lies on the desktop.
struct Placement {
    ui::Point origin;
    int scale = 0;
};

bool HasGameTitle(Display* display, Window window) {
    char* title = nullptr;
    // A window without a name makes XFetchName return 0, and the comparison with a null title is
    // skipped.
    const bool matches = XFetchName(display, window, &title) && title == product::Title;
    XFree(title);
    return matches;
}

// Going by rows, the top left pixel of each square comes first and sets the colour that the rest
// must match. At scale 2, the pixel 5, 3 is held against 4, 2, as both belong to the logical pixel
// 2, 1.
std::optional<Canvas> Reduced(XImage& image, int scale) {
    const auto pixelAt = [&](int x, int y) {
        // Rows may be padded, hence bytes_per_line. The mask drops the top byte, which holds no
        // colour at a depth of 24 bits.
        return reinterpret_cast<const Pixel*>(image.data + y * image.bytes_per_line)[x] & 0xFFFFFF;
    };
    Canvas screen(WindowWidth, WindowHeight);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Pixel& logical = screen.At(x / scale, y / scale);
            if (x % scale == 0 && y % scale == 0)
                logical = pixelAt(x, y);
            else if (logical != pixelAt(x, y))
                return std::nullopt;
        }
    }
    return screen;
}

} // namespace

struct XServer::Connection {
    // XOpenDisplay(nullptr) reads DISPLAY, so a Connection may be made only after that is set.
    std::unique_ptr<Display, int (*)(Display*)> display{XOpenDisplay(nullptr), XCloseDisplay};

    Window Root() const { return DefaultRootWindow(display.get()); }

    Placement FindGame() const {
        // Windows may come and go between two of these questions.
        const auto previousHandler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        XQueryTree(display.get(), Root(), &root, &parent, &children, &count);
        Placement placement;
        // Without a window manager the game's window is a direct child of the root. XQueryTree
        // lists from bottom to top, so the uppermost match wins. A width of 1258 over 629 gives
        // scale 2.
        for (const Window child : std::span(children, count)) {
            XWindowAttributes window;
            if (HasGameTitle(display.get(), child) &&
                XGetWindowAttributes(display.get(), child, &window) &&
                window.map_state == IsViewable)
                placement = {{window.x, window.y}, window.width / WindowWidth};
        }
        XFree(children);
        // The handler counts for the whole process. The calls above wait for their replies, so
        // their errors have arrived by now.
        XSetErrorHandler(previousHandler);
        return placement;
    }
};

XServer::XServer()
    : server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
              Format("%dx%dx24", Size.X, Size.Y)}) {
    // Xvfb picks a free display and writes its number and a newline. Waiting for the newline
    // avoids reading half a number.
    const auto isReady = [this] { return server.Output().ends_with('\n'); };
    if (!Eventually([&] { return isReady() || server.HasEnded(); }) || !isReady())
        throw std::runtime_error("Xvfb did not start: " + server.Errors());
    setenv("DISPLAY", Format(":%d", std::stoi(server.Output())).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    connection = std::make_unique<Connection>();
    if (!connection->display)
        throw std::runtime_error("Xvfb does not answer: " + server.Errors());
}

XServer::~XServer() {
    // Closed first, because Xlib ends the process when a server goes away under an open
    // connection.
    connection.reset();
    unsetenv("DISPLAY");
    // Asked like this, it removes its socket.
    server.Send(SIGTERM);
    // Waits for the clean end, before the destructor of `server` sends SIGKILL.
    server.ExitStatus();
}

int XServer::Scale() const {
    return connection->FindGame().scale;
}

std::optional<Canvas> XServer::Screen() const {
    const auto [origin, scale] = connection->FindGame();
    if (scale == 0)
        return std::nullopt;
    XImage* image = XGetImage(connection->display.get(), connection->Root(), origin.X, origin.Y,
                              WindowWidth * scale, WindowHeight * scale, AllPlanes, ZPixmap);
    auto screen = Reduced(*image, scale);
    XDestroyImage(image);
    return screen;
}

void XServer::Xdotool(std::vector<std::string> words) const {
    words.insert(words.begin(), "xdotool");
    ChildProcess xdotool(std::move(words));
    if (xdotool.ExitStatus() != 0)
        throw std::runtime_error("xdotool failed: " + xdotool.Errors());
}

// At scale 2 the logical 628 becomes 1257 from the window's edge: halving and cutting off gives
// 628 again, rounding up would give 629.
void XServer::MoveTo(ui::Point position) const {
    const auto [origin, scale] = connection->FindGame();
    // The last desktop pixel of the logical one, so that rounding up would show.
    const ui::Point target = origin + position * scale + ui::Point{scale - 1, scale - 1};
    Xdotool({"mousemove", std::to_string(target.X), std::to_string(target.Y)});
}

void XServer::Click(ui::Point position) const {
    MoveTo(position);
    Xdotool({"click", "1"});
}

void XServer::AskForClipboardAndLeave() const {
    Display* display = connection->display.get();
    const Window asker = XCreateSimpleWindow(display, connection->Root(), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    XConvertSelection(display, clipboard, XA_STRING, clipboard, asker, CurrentTime);
    XDestroyWindow(display, asker);
    // Returns once the server has handled both requests, so the window is gone by then.
    XSync(display, False);
}
