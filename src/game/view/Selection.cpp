/*
 * Tracks a drag over the field, either marking a rectangle or positioning a picture, and paints
 * its preview. The mode decides which: a region needs a pressed corner and the cursor, a placement
 * only the cursor and its picture. Ending resets all of it.
 */
#include "game/view/Selection.h"

#include "game/GameController.h"
#include "renderer/Renderer.h"

#include <algorithm>

namespace {

constexpr Rgba Shade = Black.WithAlpha(100);
constexpr int PreviewAlpha = 128;

// The four parts do not overlap, since a doubled shade would be darker.
void ShadeAround(Canvas& canvas, ui::Point corner, ui::Point size) {
    const ui::Point beyond = corner + size;
    canvas.FillRect(0, 0, FieldWidth, corner.Y, Shade);
    canvas.FillRect(0, beyond.Y, FieldWidth, FieldHeight - beyond.Y, Shade);
    canvas.FillRect(0, corner.Y, corner.X, size.Y, Shade);
    canvas.FillRect(beyond.X, corner.Y, FieldWidth - beyond.X, size.Y, Shade);
}

} // namespace

void Selection::BeginRegion(SelectMode purpose) {
    // Drops the corner of an earlier drag, so no region exists until the next press.
    End();
    mode = purpose;
}

void Selection::BeginPlacing(ImageBuffer picture, ui::Point cell) {
    mode = SelectMode::PlaceSave;
    placeSaveThumb = std::move(picture);
    cursor = cell;
}

std::optional<Selection::Region> Selection::GetRegion() const {
    if (!IsRegion() || !firstCorner)
        return std::nullopt;
    // minmax returns references, which last because these are members; a computed value would
    // leave them dangling.
    const auto [left, right] = std::minmax(firstCorner->X, cursor.X);
    const auto [top, bottom] = std::minmax(firstCorner->Y, cursor.Y);
    return Region{{left, top}, {right, bottom}};
}

ui::Point Selection::PlacingCorner() const {
    const auto fitted = [](int centre, int extent, int room) {
        // With a picture 40 wide, centre 10 gives -10 and then 0. The upper limit comes last, so a
        // picture larger than the field gets a negative corner.
        return std::min(std::max(centre - extent / 2, 0), room - extent);
    };
    return {fitted(cursor.X, placeSaveThumb.Width(), FieldWidth),
            fitted(cursor.Y, placeSaveThumb.Height(), FieldHeight)};
}

// Call it only with a mode on: with none, the last case shades the whole field, as it does before
// the first press.
void Selection::Paint(Canvas& canvas, Renderer& renderer) const {
    if (mode == SelectMode::PlaceSave) {
        const ui::Point at = GameController::SnapToBlock(PlacingCorner());
        canvas.DrawImage(placeSaveThumb, at.X, at.Y, PreviewAlpha);
        renderer.XorDottedRect(at.X, at.Y, placeSaveThumb.Width(), placeSaveThumb.Height());
    } else if (const std::optional<Region> region = GetRegion()) {
        // Both corners are inside, so equal corners still make one cell.
        const ui::Point size = region->bottomRight - region->topLeft + ui::Point{1, 1};
        ShadeAround(canvas, region->topLeft, size);
        renderer.XorDottedRect(region->topLeft.X, region->topLeft.Y, size.X, size.Y);
    } else {
        canvas.FillRect(0, 0, FieldWidth, FieldHeight, Shade);
    }
}
