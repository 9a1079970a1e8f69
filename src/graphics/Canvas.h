#pragma once

#include "graphics/Blend.h"
#include "util/Dimensions.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

/// A rectangle of pixels with the program's one set of drawing primitives. The screen, panels,
/// pictures and the renderer's layers are all canvases. Every primitive clips to the canvas, and
/// takes any coordinates and sizes at a cost that the canvas bounds.
class Canvas {
public:
    /// All black. A negative side counts as 0.
    Canvas(int columns, int rows);

    int Width() const { return static_cast<int>(width); }
    int Height() const { return static_cast<int>(height); }
    bool Contains(int x, int y) const { return std::size_t(x) < width && std::size_t(y) < height; }

    /// Row by row from the top.
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    // These do not clip.
    std::span<Pixel> Row(int y) { return Pixels().subspan(y * width, width); }
    std::span<const Pixel> Row(int y) const { return Pixels().subspan(y * width, width); }
    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    Pixel At(int x, int y) const { return pixels[y * width + x]; }

    void BlendPixel(int x, int y, Rgba colour) {
        if (Contains(x, y))
            At(x, y) = Blended(At(x, y), colour);
    }
    void AddPixel(int x, int y, Rgba colour) {
        if (Contains(x, y))
            At(x, y) = Added(At(x, y), colour);
    }
    /// Like `XorLine`, this marks the field only.
    void XorPixel(int x, int y) {
        if (InField(x, y) && Contains(x, y))
            At(x, y) = Contrasting(At(x, y));
    }

    void Clear();
    /// Blackens the rectangle but for its top row and left column.
    void ClearRect(int x, int y, int w, int h);

    void DrawLine(int x1, int y1, int x2, int y2, Rgba colour);
    void XorLine(int x1, int y1, int x2, int y2);
    void DrawRect(int x, int y, int w, int h, Rgba colour);
    void FillRect(int x, int y, int w, int h, Rgba colour);
    void DrawCircle(int x, int y, int rx, int ry, Rgba colour);
    void FillCircle(int x, int y, int rx, int ry, Rgba colour);
    void DrawImage(const Canvas& image, int x, int y, int alpha = 255);

    // A glyph, blended or added, with its cell's top left at (x, y). The answer is the x after it.
    int DrawChar(int x, int y, unsigned char character, Rgba colour);
    int AddChar(int x, int y, unsigned char character, Rgba colour);

    // Text with the escapes of TextScanner.h. The answer is `x`, or 0 for an empty text.
    int DrawText(int x, int y, std::string_view text, Rgba colour);
    int DrawTextOutlined(int x, int y, std::string_view text, Rgba colour);

private:
    // Wider than a Pixel, so that the compiler knows a pixel store cannot change them.
    std::size_t width;
    std::size_t height;
    std::vector<Pixel> pixels;
};
