/*
 * Measures texts and converts between indexes and pen positions. The methods that take a text walk
 * the tokens of TextScanner, so escapes are split in the same way throughout. PenAfter holds the
 * line-breaking rule shared by the methods that work in two dimensions.
 */
#include "graphics/Graphics.h"

#include "graphics/TextScanner.h"

#include <algorithm>

static_assert(Graphics::GlyphHeight == Glyph::Height);

namespace {

ui::Point PenAfter(ui::Point pen, TextToken token) {
    // The new line's own width is not added, unlike in TextWidth.
    if (token.Lead() == escape::NewLine)
        return {0, pen.Y + Graphics::LineHeight};
    return {pen.X + token.Width(), pen.Y};
}

} // namespace

int Graphics::CharWidth(unsigned char character) {
    return BuiltInFont[character].Width();
}

int Graphics::TextWidth(std::string_view text) {
    int sum = 0;
    for (TextScanner scanner(text); const auto token = scanner.Next();)
        sum += token->Width();
    // An empty text yields -1.
    return sum - 1;
}

ui::Point Graphics::TextSize(std::string_view text) {
    ui::Point pen;
    int widest = 0;
    for (TextScanner scanner(text); const auto token = scanner.Next();) {
        pen = PenAfter(pen, *token);
        widest = std::max(widest, pen.X);
    }
    // An empty text is 0 wide and one glyph high.
    return {widest, pen.Y + GlyphHeight};
}

int Graphics::CharIndexAtX(std::string_view text, int x) {
    int left = 0;
    int count = 0;
    for (TextScanner scanner(text); const auto token = scanner.Next();) {
        if (token->SetsColour())
            continue;
        // The border lies at a character's middle: with a first width of 6, x = 3 gives 0 and x =
        // 4 gives 1.
        if (left + token->Width() / 2 >= x)
            break;
        left += token->Width();
        ++count;
    }
    return count;
}

int Graphics::CharIndexAtXY(std::string_view text, int x, int y) {
    ui::Point pen;
    int index = 0;
    for (TextScanner scanner(text); const auto token = scanner.Next();) {
        const bool isGlyph = !token->SetsColour() && token->Lead() != escape::NewLine;
        const bool reached = pen.X + token->Width() / 2 >= x && pen.Y + GlyphHeight >= y;
        // A glyph that is already below the point ends the search too, which happens when the
        // point lies to the right of its line's end.
        if (isGlyph && (reached || y < pen.Y))
            break;
        pen = PenAfter(pen, *token);
        // Counts bytes, including those of escapes, whereas CharIndexAtX leaves colour escapes
        // out.
        index += token->Length();
    }
    return index;
}

ui::Point Graphics::PositionAtCharIndex(std::string_view text, int index) {
    ui::Point pen;
    for (TextScanner scanner(text); const auto token = scanner.Next();) {
        // Takes byte indexes as CharIndexAtXY returns them; one past the end gives the pen's final
        // position.
        if (index == 0)
            break;
        pen = PenAfter(pen, *token);
        index -= token->Length();
    }
    return pen;
}
