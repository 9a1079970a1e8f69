// One frame of the game screen, from the back to the front.
#include "game/GameController.h"
#include "game/GameView.h"
#include "renderer/Renderer.h"
#include "simulation/Brush.h"

// Paints the window and then ticks the controller. Within a frame the field comes first, with the
// selection or the brush outline on it, and the readouts, tips and help are laid over it. The lens
// position and the draw mode kept by the input code decide which outline appears.
void GameView::DispatchPaint(Graphics& g) {
    Window::DispatchPaint(g);
    controller.Tick();
}

void GameView::HandlePaint(Graphics& g) {
    PaintField(g);
    // Captured before the log, readouts and tips are painted, so none of them gets into the
    // picture.
    recorder.Capture(*ren);
    log.Paint(g);

    if (recorder.IsRecording())
        hud.PaintRecording(g, recorder.FrameNumber());
    else if (showHud)
        hud.PaintSample(g, showDebug, tips.AlphaUnderToolTip());
    if (showHud && help.IsFaint())
        hud.PaintStatus(g, showDebug, ren->gridSize, help.AlphaBehind());

    tips.Paint(g);
    help.Paint(g);
}

/// What is drawn before `FinishRender` shows in the lens too.
void GameView::PaintField(Graphics& g) {
    ren->ClearScreen();
    ren->RenderFrame();
    const ui::Point cell = CellUnderMouse();
    // Sampled before the outline is drawn, or the readout could pick up the cursor's own colour.
    ren->SampleColour(cell.X, cell.Y);

    if (selection.IsActive())
        selection.Paint(g, *ren);
    else if (InField(currentMouse.X, currentMouse.Y) && !LensFollowsMouse())
        PaintGesture(g);
    ren->FinishRender();
}

void GameView::PaintGesture(Graphics& g) const {
    const auto aligned = [this](ui::Point cell) {
        return wallBrush ? GameController::SnapToBlock(cell) : cell;
    };
    const ui::Point start = aligned(shapeStart);
    const ui::Point cursor = aligned(CellUnderMouse());

    if (drawMode == DrawMode::DrawFill) {
        Brush::RenderFill(g, cursor);
    } else if (drawMode == DrawMode::DrawPoints || !isMouseDown) {
        PaintCursor(g, cursor);
    } else if (drawMode == DrawMode::DrawRect) {
        Brush::RenderRect(g, start, ShapeEnd(start, cursor));
    } else {
        const ui::Point end = ShapeEnd(start, cursor);
        Brush::RenderLine(g, start, end);
        PaintCursor(g, end);
    }
}

void GameView::PaintCursor(Graphics& g, ui::Point cell) const {
    if (!wallBrush) {
        activeBrush->RenderPoint(g, cell);
        return;
    }
    // The radius is cut to whole blocks. With a reach of zero the box runs from `cell` to `cell` +
    // BlockSize - 1, exactly one block; a reach of one block makes it three blocks wide.
    const ui::Point reach = GameController::SnapToBlock(activeBrush->GetRadius());
    Brush::RenderRect(g, cell - reach, cell + reach + ui::Point{BlockSize - 1, BlockSize - 1});
}
