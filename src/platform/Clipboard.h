#pragma once

#include <optional>
#include <string>

struct SDL_SysWMmsg;

/// The text the player copied last, offered to other programs as X11's CLIPBOARD selection. Where
/// the window is not on X11 it stays within the program.
class Clipboard {
public:
    void SetClipboardText(std::string copied);
    /// Only ever our own text: empty before the first copy and once another program has copied.
    std::string GetClipboardText() const;

    /// Answers a request for the text, or notes that another program has taken the selection.
    void HandleMessage(const SDL_SysWMmsg& message);

private:
    std::optional<std::string> text;
};
