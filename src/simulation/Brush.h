#pragma once

#include "util/Bytes.h"
#include "util/Point.h"

#include <cstdint>
#include <span>
#include <vector>

class Canvas;

/// The shape with which a tool is applied: a bitmap centred on the cursor, in which a non-zero
/// byte is a covered cell. This class is the rectangle, and the base of the other shapes.
class Brush {
public:
    /// Far more than covers the field from any of its cells.
    static constexpr int MaxRadius = 2048;

    explicit Brush(ui::Point initialRadius);
    virtual ~Brush() = default;

    /// Each axis is held within 0..MaxRadius.
    void SetRadius(ui::Point newRadius);
    ui::Point GetRadius() const { return radius; }
    ui::Point GetSize() const { return radius * 2 + ui::Point{1, 1}; }

    // Row by row from the top. Each is made when first asked for, and lasts until the radius
    // changes.
    std::span<const std::uint8_t> GetBitmap() const;
    std::span<const std::uint8_t> GetOutline() const;

    // Cursor marks, in field coordinates and in a colour that shows on any background.
    void RenderPoint(Canvas& canvas, ui::Point position) const;
    static void RenderLine(Canvas& canvas, ui::Point from, ui::Point to);
    static void RenderRect(Canvas& canvas, ui::Point corner, ui::Point opposite);
    static void RenderFill(Canvas& canvas, ui::Point position);

protected:
    using Bitmap = std::vector<std::uint8_t>;

private:
    virtual Bitmap GenerateBitmap() const;
    void UpdateOutline() const;

    ui::Point radius;
    mutable Bitmap bitmap;
    mutable Bitmap outline;
};

class EllipseBrush final : public Brush {
public:
    using Brush::Brush;

private:
    Bitmap GenerateBitmap() const override;
};

/// Points upwards.
class TriangleBrush final : public Brush {
public:
    using Brush::Brush;

private:
    Bitmap GenerateBitmap() const override;
};

/// A square picture, scaled to the radius. It starts at the picture's own size.
class BitmapBrush final : public Brush {
public:
    /// `picture` is `side` rows of `side` bytes, of which those from 128 up are inside the shape.
    BitmapBrush(ByteView picture, int side);

private:
    Bitmap GenerateBitmap() const override;

    int sourceSide; ///< odd, so that there is a centre cell
    Bitmap source;
};
