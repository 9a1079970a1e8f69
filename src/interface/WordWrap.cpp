/*
 * Wraps in a single pass that keeps the pixel width of the current line and a pointer to its
 * latest usable space, so a break rewrites a byte already passed and needs no second scan.
 */
#include "interface/WordWrap.h"

#include "graphics/Graphics.h"

#include <utility>

namespace ui {

WrappedText WrapText(std::string text, int width) {
    int lines = 1;
    int lineWidth = 0; // of the finished words and their spaces
    int wordWidth = 0;
    char* lastGap = nullptr;
    bool afterSpace = false;

    for (char& character : text) {
        const bool space = character == ' ';
        const bool followsSpace = std::exchange(afterSpace, space);
        if (character == '\n') {
            ++lines;
            lineWidth = wordWidth = 0;
            lastGap = nullptr;
        } else {
            wordWidth += Graphics::CharWidth(character);
            if (space)
                lineWidth += std::exchange(wordWidth, 0);
            if (followsSpace)
                lastGap = &character - 1;
        }

        // One space may hang over the edge.
        if ((space && !followsSpace) || lineWidth + wordWidth < width)
            continue;
        *(lastGap ? lastGap : &character) = '\n';
        ++lines;
        // When the break falls on an earlier space, the word begun after it now starts the new
        // line and its width carries over. An overwritten letter leaves nothing to carry.
        lineWidth = lastGap ? wordWidth : 0;
        wordWidth = 0;
        lastGap = nullptr;
    }
    return {std::move(text), lines};
}

} // namespace ui
