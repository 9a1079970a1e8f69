#pragma once

#include "graphics/Canvas.h"

/// A free-standing picture: a thumbnail, an avatar, a button's texture, a screenshot.
class ImageBuffer : public Canvas {
public:
    using Canvas::Canvas;
    explicit ImageBuffer(const Canvas& source) : Canvas(source) {}

    /// Whether a size that stems from outside the program is one to allocate a picture for.
    static constexpr bool CanHold(int columns, int rows) {
        return std::int64_t(columns) * rows <= 4096 * 4096;
    }

    /// Overwrites the pixel; alpha scales the colour towards black.
    void SetPixel(int x, int y, Rgba colour);

    /// Overwrites the glyph's whole cell, as `SetPixel` does.
    int SetCharacter(int x, int y, unsigned char character, Rgba colour);
    int BlendCharacter(int x, int y, unsigned char character, Rgba colour) {
        return DrawChar(x, y, character, colour);
    }
    int AddCharacter(int x, int y, unsigned char character, Rgba colour) {
        return AddChar(x, y, character, colour);
    }

    /// A side of -1 follows from the other; with `keepAspect` the picture is fitted inside both.
    /// A picture that cannot be scaled stays as it is.
    void Resize(int newWidth, int newHeight, bool resample, bool keepAspect);
};
