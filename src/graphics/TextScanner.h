// The escapes of the program's texts, and the one scanner that reads them.
//
//   \n           a new line
//   \b L         a named colour: b blue, g grey, l light red, o orange, r red, t teal, w white
//   \x0F R G B   any colour without a zero channel; the one before it is remembered
//   \x0E         back to the remembered colour
//   \x01         inverts the colour, and named colours after it, until the next \x01
//
// A zero byte, or an escape that is cut short, ends the text.
#pragma once

#include "graphics/Font.h"

#include <optional>
#include <string_view>

namespace escape {
inline constexpr char Invert = '\x01';
inline constexpr char NamedColour = '\b';
inline constexpr char NewLine = '\n';
inline constexpr char RestoreColour = '\x0E';
inline constexpr char Colour = '\x0F';
} // namespace escape

/// One character, or one escape with its arguments.
struct TextToken {
    std::string_view bytes;

    /// The character, or which escape this is.
    char Lead() const { return bytes.front(); }
    int Length() const { return static_cast<int>(bytes.size()); }
    bool SetsColour() const { return bytes.size() > 1; }

    /// What the metrics count. The one-byte escapes are as wide as a space here, although drawing
    /// does not advance over them.
    int Width() const { return SetsColour() ? 0 : BuiltInFont[Lead()].Width(); }
};

/// Splits a text into tokens: `for (TextScanner scanner(text); auto token = scanner.Next();)`.
class TextScanner {
public:
    explicit TextScanner(std::string_view text) : rest(text.substr(0, text.find('\0'))) {}

    std::optional<TextToken> Next() {
        if (rest.empty())
            return std::nullopt;
        const char lead = rest.front();
        const std::size_t length = lead == escape::Colour ? 4 : lead == escape::NamedColour ? 2 : 1;
        if (length > rest.size())
            return std::nullopt;
        const TextToken token{rest.substr(0, length)};
        rest.remove_prefix(length);
        return token;
    }

private:
    std::string_view rest;
};
