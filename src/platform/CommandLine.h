#pragma once

#include <span>
#include <string>

/// What the command line asks for. An empty text was not given.
struct Arguments {
    std::string scale;
    std::string proxy;
    bool kiosk = false;
    std::string open;   ///< a save file
    std::string ddir;   ///< the folder of the player's files
    std::string mlsave; ///< a link to a save on the server

    bool operator==(const Arguments&) const = default;
};

/// `words` begins with the program's name. Words without a meaning are skipped.
Arguments ParseArguments(std::span<const char* const> words);
