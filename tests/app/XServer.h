#pragma once

#include "app/ChildProcess.h"
#include "graphics/Canvas.h"
#include "util/Point.h"

#include <memory>

/// A fresh X server without a window manager. While it lives it is the DISPLAY of this process and
/// of all it starts. Positions are in the game's logical pixels, whatever its scale.
class XServer {
public:
    static constexpr ui::Point Size{1280, 900};

    XServer();
    ~XServer();

    /// The scale of the game's window; 0 while there is none.
    int Scale() const;
    /// What the game's window shows. None while there is no window, or when a logical pixel is not
    /// a square of one colour, as can happen in mid-frame.
    std::optional<Canvas> Screen() const;

    /// Runs xdotool to its end, as in `Xdotool({"key", "ctrl+z"})`. Keys reach the window only
    /// while the pointer is over it.
    void Xdotool(std::vector<std::string> words) const;
    void MoveTo(ui::Point position) const;
    void Click(ui::Point position) const;

    /// Asks the owner of the clipboard for its text, from a window that is gone straight after.
    void AskForClipboardAndLeave() const;

private:
    struct Connection;

    ChildProcess server;
    std::unique_ptr<Connection> connection;
};
