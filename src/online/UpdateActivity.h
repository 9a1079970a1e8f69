#pragma once

#include "dialogs/TaskWindow.h"

/// Downloads the update that the server offers, checks it and restarts the program as the new one;
/// made with `ui::Open`. After a failure it says why and ends the program.
class UpdateActivity : public TaskWindow {
public:
    /// Only an update signed with this Ed25519 key, in hexadecimal, is installed.
    explicit UpdateActivity(std::string_view publicKey);
};
