// This process and the helper programs it starts. Nothing here goes through a shell.
#pragma once

#include <optional>
#include <string>
#include <vector>

std::optional<std::string> GetExecutablePath();

/// Runs `command` (a program on the PATH, then its arguments) to its end. True when it exits 0.
bool RunProgram(const std::vector<std::string>& command);

/// Opens a web address in the desktop's browser without waiting for it. Links come from the
/// network, so anything but http:// and https:// is ignored.
void OpenUri(const std::string& uri);
