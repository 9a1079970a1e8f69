#pragma once

#include <stdexcept>
#include <string>

/// Thrown for bytes that are not a readable save. `what()` is fit to show to the player.
class ParseException : public std::runtime_error {
public:
    enum class Code { Corrupt = 1, NewerVersion, InvalidDimensions, OutOfMemory };

    ParseException(Code reason, const std::string& message)
        : std::runtime_error(message), code(reason) {}

    Code code;
};

inline constexpr const char* CorruptSaveMessage = "Save data corrupt";
