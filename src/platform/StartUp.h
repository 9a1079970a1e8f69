// Carrying out the command line.
#pragma once

#include "platform/CommandLine.h"
#include "platform/SdlWindow.h"

#include <functional>

class Client;
class SaveFile;
class SaveInfo;

// The command line overrides the preferences, and is stored in them for later runs.
DisplayMode ChooseDisplayMode(const Arguments& arguments, Client& client);
std::string ChooseProxy(const Arguments& arguments, Client& client);

// These hand the save to `use`. When there is none, or `use` throws, they open an error message.
void OpenSaveFile(const std::string& path, const std::function<void(const SaveFile&)>& use);
/// `link` is like "mlsave:123#title". It waits for the server, with a notice in `window`.
void OpenSaveLink(const std::string& link, SdlWindow& window,
                  const std::function<void(const SaveInfo&)>& use);
