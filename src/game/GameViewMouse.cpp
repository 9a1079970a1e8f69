// The mouse: strokes, lines, boxes, fills, selections and the wheel.
#include "game/GameController.h"
#include "game/GameView.h"
#include "util/Numbers.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

// Turns mouse events into painting, selecting and resizing. A press records its tool and its
// start, moves queue cells for a freehand stroke, each update paints what is queued or held, and
// the release applies the finished shape. Events go through the controller first, which can keep
// them from these handlers. While the lens follows the mouse or a selection is active, no press
// begins. Positions arrive in window coordinates and are converted to field cells before they are
// used for painting.
constexpr long double Pi = std::numbers::pi_v<long double>;

/// Turns `end` about `start` to the nearest of the angles `first` + n * `step`.
ui::Point SnapToAngles(ui::Point start, ui::Point end, long double first, long double step) {
    const long double dx = end.X - start.X;
    const long double dy = end.Y - start.Y;
    // Rounds to the nearest step by adding a half and taking the floor. For a line from (0, 0) to
    // (4, 3) the angle is about 36.9 degrees, or 0.82 steps of 45; with the half that is 1.32, so
    // step 1 is taken. The length of 5 is kept, which puts both coordinates at about 4.04 before
    // conversion.
    const long double angle = std::floor((std::atan2(dy, dx) - first) / step + 0.5L) * step + first;
    const long double length = std::hypot(dx, dy);
    return {ToInt(start.X + 0.5L + std::cos(angle) * length),
            ToInt(start.Y + 0.5L + std::sin(angle) * length)};
}

ui::Point SnapLineToAngle(ui::Point start, ui::Point end) {
    return SnapToAngles(start, end, 0, Pi / 4);
}

// Starting at -45 degrees with steps of 90 leaves only the diagonals, on which both sides are
// equal. A drag of (10, 2) has a length of about 10.2 and turns to 45 degrees, giving sides of
// about 7.2.
ui::Point SnapRectToSquare(ui::Point start, ui::Point end) {
    return SnapToAngles(start, end, -Pi / 4, Pi / 2);
}

} // namespace

void GameView::DispatchMouseMove(ui::Point at, ui::Point delta) {
    if (controller.RouteMouseMove(at, delta))
        Window::DispatchMouseMove(at, delta);
    // Runs even when the controller keeps the event, and takes `at` because `currentMouse` is then
    // not updated.
    toolStrip.ScrollTo(at);
}

void GameView::DispatchMouseDown(ui::Point at, int button) {
    help.FadeOut();
    if (controller.RouteMouseDown(at, button))
        Window::DispatchMouseDown(at, button);
}

void GameView::DispatchMouseUp(ui::Point at, int button) {
    if (controller.RouteMouseUp(at, button))
        Window::DispatchMouseUp(at, button);
}

void GameView::DispatchWheel(ui::Point at, int delta) {
    if (controller.RouteMouseWheel(at, delta))
        Window::DispatchWheel(at, delta);
}

ui::Point GameView::CellUnderMouse() const {
    return controller.ScreenToField(currentMouse);
}

void GameView::HandleMouseMove(ui::Point at, ui::Point delta) {
    currentMouse = at;
    if (selection.IsActive()) {
        selection.MoveTo(CellUnderMouse());
    } else if (isMouseDown && drawMode == DrawMode::DrawPoints) {
        // Both ends of the movement are queued, so several moves between two updates still give a
        // connected stroke.
        pointQueue.push_back(controller.ScreenToField(at - delta));
        pointQueue.push_back(CellUnderMouse());
    }
}

void GameView::HandleMouseDown(ui::Point at, int button) {
    // Alt on its own turns any button into the middle one; together with Shift or Ctrl it leaves
    // the button as it is.
    if (altBehaviour && !shiftBehaviour && !ctrlBehaviour)
        button = ui::MiddleButton;

    const ui::Point cell = controller.ScreenToField(at);
    if (selection.IsActive()) {
        if (button == ui::LeftButton)
            selection.PressAt(cell);
    } else if (InField(currentMouse.X, currentMouse.Y) && !LensFollowsMouse()) {
        BeginPress(cell, button);
    }
}

void GameView::HandleMouseUp(ui::Point at, int button) {
    // Tested first, so the release that fixes the lens neither finishes a selection nor paints.
    if (LensFollowsMouse()) {
        zoomCursorFixed = true;
    } else if (selection.IsActive()) {
        // Releasing any other button skips this and only ends the selection, which is how it is
        // cancelled.
        if (button == ui::LeftButton)
            FinishSelection(at);
        selection.End();
    } else if (isMouseDown) {
        // Must run before the press is ended, which may reset the draw mode that selects the
        // shape.
        FinishPress(controller.ScreenToField(at));
        EndPress();
    }
}

void GameView::HandleWheel(ui::Point /*at*/, int delta) {
    if (delta != 0 && !selection.IsActive())
        ResizeLensOrBrush(delta, false);
}

void GameView::ResizeLensOrBrush(int steps, bool logarithmic) {
    if (LensFollowsMouse())
        controller.AdjustZoomSize(steps, logarithmic);
    else
        controller.AdjustBrushSize(steps, logarithmic, shiftBehaviour, ctrlBehaviour);
}

void GameView::BeginPress(ui::Point cell, int button) {
    // A button without a tool selection keeps the one used last.
    toolIndex = SelectionOfMouseButton(button).value_or(toolIndex);
    isMouseDown = true;
    // If cells of the previous stroke are still waiting to be painted, the new press adds no undo
    // step of its own.
    if (pointQueue.empty())
        controller.PushUndo();

    if (drawMode == DrawMode::DrawPoints)
        pointQueue.push_back(cell);
    else if (drawMode != DrawMode::DrawFill)
        shapeStart = cell;
}

// A freehand press that is held still gets the current cell queued on each update, so it goes on
// painting without any movement. A fill and a wind line are likewise applied again on each update,
// while other lines and boxes wait for the release.
void GameView::ApplyHeldPress() {
    if (isMouseDown) {
        const ui::Point cell = CellUnderMouse();
        if (drawMode == DrawMode::DrawPoints && pointQueue.empty())
            pointQueue.push_back(cell);
        else if (drawMode == DrawMode::DrawFill)
            controller.ApplyFill(toolIndex, cell);
        else if (drawMode == DrawMode::DrawLine && windTool)
            controller.ApplyLine(toolIndex, shapeStart, SnapLineToAngle(shapeStart, cell));
    }
    // The last points of a stroke are painted after its release.
    if (!pointQueue.empty())
        controller.ApplyStroke(toolIndex, pointQueue);
}

void GameView::FinishPress(ui::Point cell) {
    switch (drawMode) {
    case DrawMode::DrawPoints: controller.ApplyClick(toolIndex, cell); break;
    case DrawMode::DrawLine:
        controller.ApplyLine(toolIndex, shapeStart, ShapeEnd(shapeStart, cell));
        break;
    case DrawMode::DrawRect:
        controller.ApplyRect(toolIndex, shapeStart, ShapeEnd(shapeStart, cell));
        break;
    case DrawMode::DrawFill:
        controller.ApplyFill(toolIndex, cell); // a tap can begin and end between two frames
        break;
    }
}

void GameView::EndPress() {
    isMouseDown = false;
    if (std::exchange(drawModeReset, false))
        drawMode = DrawMode::DrawPoints;
}

ui::Point GameView::ShapeEnd(ui::Point start, ui::Point cell) const {
    if (!altBehaviour)
        return cell;
    return drawMode == DrawMode::DrawRect ? SnapRectToSquare(start, cell)
                                          : SnapLineToAngle(start, cell);
}

void GameView::BeginStampSelection() {
    BeginSelection(SelectMode::SelectStamp, "create a stamp");
}

void GameView::BeginSelection(SelectMode mode, std::string_view purpose) {
    const std::string yellow = "\x0F\xEF\xEF\x10";
    // An active selection takes over the mouse release, so a press left open here would not be
    // finished by it.
    EndPress();
    selection.BeginRegion(mode);
    tips.ShowHint(yellow + "Click-and-drag to specify an area to " + std::string(purpose) +
                  " (right click = cancel)");
}

void GameView::FinishSelection(ui::Point at) {
    // Released over the bottom bar, the save is not placed, and the caller then ends the
    // selection. The last branch below cuts for any mode other than stamp and copy, so a placing
    // must yield no region.
    if (selection.Mode() == SelectMode::PlaceSave && at.Y < BottomBar::Top)
        controller.PlaceSave(selection.PlacingCorner());

    const std::optional<Selection::Region> region = selection.GetRegion();
    if (!region)
        return;
    if (selection.Mode() == SelectMode::SelectStamp)
        controller.StoreStampRegion(region->topLeft, region->bottomRight);
    else if (selection.Mode() == SelectMode::SelectCopy)
        controller.CopyRegion(region->topLeft, region->bottomRight);
    else
        controller.CutRegion(region->topLeft, region->bottomRight);
}
