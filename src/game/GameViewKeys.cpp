// The keyboard: the modifiers, and every shortcut that the controller does not take itself.
#include "dialogs/Prompts.h"
#include "game/GameController.h"
#include "game/GameView.h"
#include "renderer/RenderModes.h"
#include "simulation/MenuSections.h"
#include "simulation/Simulation.h"

#include <utility>

namespace {

namespace key = ui::key;

// Turns key events into controller requests and into the modifier state that the mouse code reads.
// A key reaches the handlers only if the controller lets it through; then an active selection, the
// digits and the shortcuts are tried in that order. Shift and Ctrl have two effects, the shape of
// the next press and the strength of the tool, and the shape must be settled first because the
// strength depends on it. Losing the focus puts all of this back to rest.
constexpr float StrongTool = 10.0f;
constexpr float NormalTool = 1.0f;
constexpr float WeakTool = 0.1f;

constexpr Mat2 Mirror{-1, 0, 0, 1};
constexpr Mat2 QuarterTurn{0, 1, -1, 0};

/// With at least one of the two held.
DrawMode DrawModeFor(bool shift, bool ctrl) {
    if (shift && ctrl)
        return DrawMode::DrawFill;
    return ctrl ? DrawMode::DrawRect : DrawMode::DrawLine;
}

} // namespace

void GameView::DispatchKeyDown(const ui::KeyEvent& event) {
    if (controller.RouteKeyDown(event))
        Window::DispatchKeyDown(event);
}

void GameView::DispatchKeyUp(const ui::KeyEvent& event) {
    if (controller.RouteKeyUp(event))
        Window::DispatchKeyUp(event);
}

void GameView::HandleKeyDown(const ui::KeyEvent& event) {
    help.FadeOut();
    // The order of the tests matters. Shift+1 in the debug display must be caught before the range
    // of digits, which would match it too and apply preset 1. Any other digit is its own preset
    // number: '7' - '0' gives 7.
    if (selection.IsActive())
        RunSelectionKey(event);
    else if (event.key == '1' && event.shift && showDebug)
        controller.ApplyRenderPreset(PRESET_LIFE_GRADIENT);
    else if (event.key >= '0' && event.key <= '9')
        controller.ApplyRenderPreset(event.key - '0');
    else
        RunShortcut(event);
}

// Pausing and the lens keep working during a selection, as does undo, since Ctrl+Z also arrives as
// 'z'. Other keys are dropped unless a save is being placed.
void GameView::RunSelectionKey(const ui::KeyEvent& event) {
    if (event.key == key::Space || event.key == 'z')
        RunShortcut(event);
    else if (selection.Mode() == SelectMode::PlaceSave)
        RunPlacingKey(event);
}

void GameView::RunPlacingKey(const ui::KeyEvent& event) {
    switch (event.key) {
    case 'w':
    case key::Up: controller.TranslateSave({0, -1}); break;
    case 's':
    case key::Down: controller.TranslateSave({0, 1}); break;
    case 'a':
    case key::Left: controller.TranslateSave({-1, 0}); break;
    case 'd':
    case key::Right: controller.TranslateSave({1, 0}); break;
    case 'r': controller.TransformSave(event.shift ? Mirror : QuarterTurn); break;
    default: break;
    }
}

bool GameView::RunCtrlShortcut(int key) {
    switch (key) {
    case '=': controller.ResetSpark(); break;
    case 'b': controller.ToggleDecoration(); break;
    case 'c': BeginSelection(SelectMode::SelectCopy, "copy"); break;
    case 'g': controller.ShowGravityGrid(); break;
    case 'h': help.Toggle(); break;
    case 'i': GameController::Install(); break;
    case 'r': controller.ReloadSim(); break;
    case 'v': controller.LoadClipboard(); break;
    case 'x': BeginSelection(SelectMode::SelectCut, "copy then cut"); break;
    case 'z': controller.PopUndo(); break;
    default: return false;
    }
    return true;
}

void GameView::RunShortcut(const ui::KeyEvent& event) {
    // A key without a Ctrl meaning falls through to the plain switch: Ctrl+F still steps one
    // frame. The modifier keys themselves depend on this, since Ctrl may already be reported as
    // held.
    if (event.ctrl && RunCtrlShortcut(event.key))
        return;
    switch (event.key) {
    case key::LeftShift:
    case key::RightShift:
        // Must precede the change of behaviour, which reads the new draw mode to decide whether
        // the key also alters the strength.
        PrepareDrawMode(true, event.ctrl);
        SetShiftBehaviour(true);
        break;
    case key::LeftCtrl:
    case key::RightCtrl:
        PrepareDrawMode(event.shift, true);
        SetCtrlBehaviour(true);
        break;
    case key::LeftAlt:
    case key::RightAlt: altBehaviour = true; break;

    case key::Escape:
    case 'q': ExitPrompt(); break;
    case key::Tab: controller.ChangeBrush(); break;
    case key::Space: controller.TogglePaused(); break;
    case key::Delete: ToggleReplaceFlag(PAINT_SPECIFIC_DELETE); break;
    case key::Insert: ToggleReplaceFlag(PAINT_REPLACE); break;
    case key::F1: help.Toggle(); break;
    case '=': controller.ResetAir(); break;
    case '[': ResizeLensOrBrush(-1, !event.alt); break;
    case ']': ResizeLensOrBrush(1, !event.alt); break;
    case '`': controller.ShowConsoleWindow(); break;
    case 'b': ToggleDecorationMenu(); break;
    case 'e': controller.OpenElementSearch(); break;
    case 'f': controller.FrameStep(); break;
    case 'g': controller.AdjustGridSize(event.shift ? -1 : 1); break;
    case 'h': showHud = !showHud; break;
    case 'i': controller.InvertAirSim(); break;
    case 'k': controller.OpenStamps(); break;
    case 'l':
        controller.LoadStamp();
        // Ending the press restores freehand only if a reset is pending, so the mode is set
        // explicitly as well.
        EndPress();
        drawMode = DrawMode::DrawPoints;
        break;
    case 'n': controller.ToggleNewtonianGravity(); break;
    case 'p': recorder.RequestScreenshot(); break;
    case 'r': recorder.ToggleRecording(); break;
    case 'u': controller.ToggleAHeat(); break;
    case 'y': controller.SwitchAir(); break;
    case 'z': TakeUpLens(); break;
    default: break;
    }
}

void GameView::HandleKeyUp(const ui::KeyEvent& event) {
    // Runs for the release of any key. If one modifier is still held, the shape follows it: a fill
    // with only Ctrl left becomes a box. With none left, a press in progress keeps its shape until
    // it ends, and otherwise freehand returns at once.
    if ((event.shift || event.ctrl) && drawMode != DrawMode::DrawPoints)
        drawMode = DrawModeFor(event.shift, event.ctrl);
    else if (isMouseDown)
        drawModeReset = true;
    else
        drawMode = DrawMode::DrawPoints;

    switch (event.key) {
    case key::LeftShift:
    case key::RightShift: SetShiftBehaviour(false); break;
    case key::LeftCtrl:
    case key::RightCtrl: SetCtrlBehaviour(false); break;
    case key::LeftAlt:
    case key::RightAlt: altBehaviour = false; break;
    case 'z':
        // Letting go of the key removes the lens unless a click has fixed it in place. Releases
        // with Ctrl or Alt are left out, so the end of Ctrl+Z does not close it.
        if (!event.ctrl && !event.alt && !zoomCursorFixed)
            controller.SetZoomEnabled(false);
        break;
    default: break;
    }
}

/// The window above gets the releases of whatever is held now.
void GameView::HandleBlur() {
    altBehaviour = false;
    SetCtrlBehaviour(false);
    SetShiftBehaviour(false);
    // The press ends without being finished, so a line or box in progress is dropped and not
    // drawn.
    EndPress();
    drawMode = DrawMode::DrawPoints;
}

void GameView::PrepareDrawMode(bool shift, bool ctrl) {
    if (isMouseDown)
        return;
    shapeStart = CellUnderMouse();
    // A simulation tool cannot fill, so for it the pair of keys means a strong stroke.
    drawMode = shift && ctrl && toolBrush ? DrawMode::DrawPoints : DrawModeFor(shift, ctrl);
}

void GameView::SetShiftBehaviour(bool held) {
    // The exchange yields the old value, so a repeated key-down of a held key changes nothing.
    if (std::exchange(shiftBehaviour, held) != held)
        ApplyToolStrength(held);
}

void GameView::SetCtrlBehaviour(bool held) {
    if (std::exchange(ctrlBehaviour, held) == held)
        return;
    bottomBar.UseLocalFiles(held);
    ApplyToolStrength(held);
}

void GameView::ApplyToolStrength(bool keyWentDown) {
    // A key that has just picked a shape leaves the strength alone. During a press no shape can be
    // picked by a key-down, so Shift strengthens the stroke instead. For a simulation tool, Shift
    // and then Ctrl first picks a line, then returns to freehand with strength 10, as Shift
    // outranks Ctrl. A release skips this test and always sets the strength anew.
    const bool keyChoseShape = !isMouseDown && !(toolBrush && drawMode == DrawMode::DrawPoints);
    if (keyWentDown && keyChoseShape)
        return;
    controller.SetToolStrength(shiftBehaviour ? StrongTool : ctrlBehaviour ? WeakTool : NormalTool);
}

void GameView::TakeUpLens() {
    // A line goes on, so that its end can be found with the lens.
    if (drawMode != DrawMode::DrawLine && !windTool)
        EndPress();
    // Lets the lens follow the mouse again. The view's own `zoomEnabled` changes only when the
    // model reports back.
    zoomCursorFixed = false;
    controller.SetZoomEnabled(true);
}

void GameView::ToggleDecorationMenu() {
    if (colourSelector.IsShown()) {
        controller.ChooseMenu(lastMenu);
        return;
    }
    controller.SetDecoration(true);
    controller.SetPaused(true);
    controller.ChooseMenu(SC_DECO);
}

// The exclusive or flips this flag and leaves the other replace flags as they were.
void GameView::ToggleReplaceFlag(int flag) {
    controller.SetReplaceModeFlags(controller.GetReplaceModeFlags() ^ flag);
}

void GameView::ExitPrompt() {
    ui::Open<ConfirmPrompt>("You are about to quit", "Are you sure you want to exit the game?",
                            [](PromptAnswer answer) {
                                if (answer == PromptAnswer::Confirmed)
                                    ui::WindowManager::Instance().Stop();
                            });
}
