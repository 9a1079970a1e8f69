#pragma once

#include "graphics/Icon.h"
#include "graphics/ImageBuffer.h"
#include "util/Bytes.h"
#include "util/Point.h"

#include <optional>

struct GradientStop {
    float position; ///< 0..1
    Pixel colour;
};

/// A drawing surface the size of the window, and the home of text metrics and picture services.
class Graphics : public Canvas {
public:
    static constexpr int GlyphHeight = 10;
    static constexpr int LineHeight = 12;

    Graphics() : Canvas(WindowWidth, WindowHeight) {}
    /// A surface of another size, as a panel needs.
    Graphics(int columns, int rows) : Canvas(columns, rows) {}

    ImageBuffer DumpFrame() const { return ImageBuffer(*this); }

    /// `inverted` is for a light background.
    void DrawIcon(int x, int y, Icon icon, int alpha = 255, bool inverted = false);

    /// Adds a small picture: a width byte, a height byte, then red, green, blue, alpha by pixel.
    void DrawRGBAImage(ByteView picture, int x, int y, float alphaScale);

    static int CharWidth(unsigned char character);
    /// As one line, without the blank column after the last glyph: -1 for an empty text.
    static int TextWidth(std::string_view text);
    /// The widest line, blank column included, and the height of all lines.
    static ui::Point TextSize(std::string_view text);
    /// How many glyphs lie left of `x`; escapes are not counted.
    static int CharIndexAtX(std::string_view text, int x);
    /// The index of the byte under a point of a text of several lines.
    static int CharIndexAtXY(std::string_view text, int x, int y);
    /// Where the byte at `index` is drawn; its line is Y / LineHeight.
    static ui::Point PositionAtCharIndex(std::string_view text, int index);

    /// High-quality scaling, in this build's way. None when it cannot reach that size.
    static std::optional<ImageBuffer> Resample(const Canvas& source, int newWidth, int newHeight);

    /// Decodes a thumbnail or an avatar from the save server, or prints why it cannot.
    static std::optional<ImageBuffer> ReadMLi(ByteView file);

    /// `size` colours running through at least two stops, given in any order.
    static std::vector<Pixel> GenerateGradient(std::vector<GradientStop> stops, int size);
};
