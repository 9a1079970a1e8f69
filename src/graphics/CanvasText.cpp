/*
 * Draws text by walking its tokens: a glyph token is drawn and moves the pen, while an escape
 * changes the ink or starts a new line. Ink and pen live for one DrawText call, so colours carry
 * over line breaks but not from one call to the next. DrawChar and AddChar do the pixel work, one
 * by blending and the other by adding.
 */
#include "graphics/Canvas.h"

#include "graphics/Graphics.h"
#include "graphics/TextScanner.h"

namespace {

std::optional<Pixel> ColourNamed(char letter) {
    switch (letter) {
    case 'b': return 0x0000FF;
    case 'g': return 0xC0C0C0;
    case 'l': return 0xFF4B4B;
    case 'o': return 0xFFD820;
    case 'r': return 0xFF0000;
    case 't': return 0x20AAFF;
    case 'w': return 0xFFFFFF;
    default: return std::nullopt;
    }
}

/// The colour of a text, as its escapes change it.
class Ink {
public:
    explicit Ink(Rgba colour) : current(colour), remembered(colour) {}

    Rgba Colour() const { return current; }

    // The flag outlives the current colour, so that a named colour set later appears inverted too.
    void Invert() {
        current = current.Inverted();
        inverted = !inverted;
    }
    void SetNamed(char letter) {
        if (const auto named = ColourNamed(letter))
            current = Rgba::FromPixel(*named, current.A);
        if (inverted)
            current = current.Inverted();
    }
    // Needs at least three bytes and keeps the alpha. Only one colour is remembered: after red and
    // then green, Restore goes back to red, and a further Restore stays there.
    void Set(ByteView channels) {
        remembered = current;
        current = {channels[0], channels[1], channels[2], current.A};
    }
    void Restore() { current = remembered; }

private:
    Rgba current;
    Rgba remembered;
    bool inverted = false;
};

} // namespace

int Canvas::DrawChar(int x, int y, unsigned char character, Rgba colour) {
    const Glyph glyph = BuiltInFont[character];
    // Coverage scales the alpha, so 255 becomes 85, 170 or 255. Uncovered pixels are blended at
    // alpha 0, which still lowers a nonzero channel by one: 200 * 255 >> 8 is 199.
    glyph.ForEachPixel(colour.A, [&](int column, int row, int alpha) {
        BlendPixel(x + column, y + row, colour.WithAlpha(alpha));
    });
    return x + glyph.Width();
}

int Canvas::AddChar(int x, int y, unsigned char character, Rgba colour) {
    const Glyph glyph = BuiltInFont[character];
    glyph.ForEachPixel(colour.A, [&](int column, int row, int alpha) {
        AddPixel(x + column, y + row, colour.WithAlpha(alpha));
    });
    return x + glyph.Width();
}

int Canvas::DrawText(int x, int y, std::string_view text, Rgba colour) {
    Ink ink(colour);
    ui::Point pen{x, y};
    for (TextScanner scanner(text); const auto token = scanner.Next();) {
        switch (token->Lead()) {
        // Returns to the starting x, not to 0, so every line of the text shares one left edge.
        case escape::NewLine: pen = {x, pen.Y + Graphics::LineHeight}; break;
        case escape::Invert: ink.Invert(); break;
        case escape::NamedColour: ink.SetNamed(token->bytes[1]); break;
        case escape::Colour: ink.Set(AsBytes(token->bytes.substr(1))); break;
        case escape::RestoreColour: ink.Restore(); break;
        default: pen.X = DrawChar(pen.X, pen.Y, token->Lead(), ink.Colour());
        }
    }
    // The text ends at a zero byte, so one that starts with it is empty too.
    return text.empty() || text.front() == '\0' ? 0 : x;
}

int Canvas::DrawTextOutlined(int x, int y, std::string_view text, Rgba colour) {
    constexpr Rgba Outline = Black.WithAlpha(120);
    // Four diagonal passes form the outline, and the text must come after them to lie on top.
    // Named and explicit colours in the text keep the outline's alpha of 120.
    for (const ui::Point offset : {ui::Point{-1, -1}, {1, 1}, {-1, 1}, {1, -1}})
        DrawText(x + offset.X, y + offset.Y, text, Outline);
    return DrawText(x, y, text, colour);
}
