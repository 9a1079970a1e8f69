#pragma once

#include <string>

namespace ui {

struct WrappedText {
    std::string text;
    int lines = 1;
};

/// Breaks lines before they reach `width` pixels. A break replaces a byte (a space, or in a word
/// too long for a line the letter that overflows), so indices into the text stay valid.
WrappedText WrapText(std::string text, int width);

} // namespace ui
