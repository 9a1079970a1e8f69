#pragma once

#include "graphics/ImageBuffer.h"
#include "util/Point.h"

#include <optional>

class Renderer;

/// What a drag on the field does instead of painting.
enum class SelectMode { SelectNone, SelectStamp, SelectCopy, SelectCut, PlaceSave };

/// The region that is being marked, or the save that is being placed. Points are cells.
class Selection {
public:
    /// Both corners belong to it.
    struct Region {
        ui::Point topLeft;
        ui::Point bottomRight;
    };

    SelectMode Mode() const { return mode; }
    bool IsActive() const { return mode != SelectMode::SelectNone; }
    bool IsRegion() const { return IsActive() && mode != SelectMode::PlaceSave; }

    void BeginRegion(SelectMode purpose);
    void BeginPlacing(ImageBuffer picture, ui::Point cell);
    void PressAt(ui::Point cell) { firstCorner = cursor = cell; }
    void MoveTo(ui::Point cell) { cursor = cell; }
    void End() { *this = {}; }

    /// None unless a region is being marked and has its first corner.
    std::optional<Region> GetRegion() const;
    /// Where the save goes, when it is centred on the cursor but kept within the field.
    ui::Point PlacingCorner() const;

    void Paint(Canvas& canvas, Renderer& renderer) const;

private:
    SelectMode mode = SelectMode::SelectNone;
    std::optional<ui::Point> firstCorner;
    ui::Point cursor;
    ImageBuffer placeSaveThumb{0, 0};
};
