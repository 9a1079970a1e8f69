#pragma once

#include <functional>
#include <string>

/// A message that stays on the game screen, as a button, until the player closes it.
struct Notification {
    std::string message;
    std::function<void()> Action; ///< what a click on the message does
};
