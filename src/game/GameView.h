#pragma once

#include "game/GameModelObserver.h"
#include "game/view/BottomBar.h"
#include "game/view/ColourSelector.h"
#include "game/view/HeadsUpDisplay.h"
#include "game/view/HelpText.h"
#include "game/view/Recorder.h"
#include "game/view/ScreenLog.h"
#include "game/view/Selection.h"
#include "game/view/Tips.h"
#include "game/view/ToolStrip.h"
#include "interface/Window.h"

#include <deque>

class Brush;
class GameController;
class Renderer;

/// How a press of the mouse paints.
enum class DrawMode { DrawPoints, DrawLine, DrawRect, DrawFill };

/// The window of the game screen. It shows the model, and turns the mouse and the keys into
/// requests to the controller.
class GameView : public ui::Window, public GameModelObserver {
public:
    explicit GameView(GameController& gameController);

    /// In window coordinates.
    ui::Point GetMousePosition() const { return currentMouse; }
    void SetSample(const PointSample& underMouse) { hud.SetSample(underMouse); }

    bool GetHudEnable() const { return showHud; }
    void SetHudEnable(bool shown) { showHud = shown; }
    bool GetDebugHUD() const { return showDebug; }
    void SetDebugHUD(bool shown);

    SelectMode GetSelectMode() const { return selection.Mode(); }
    void BeginStampSelection();

    // The state of the model (GameView.cpp).
    void NotifyRendererChanged(GameModel& model) override;
    void NotifyPausedChanged(GameModel& model) override;
    void NotifySaveChanged(GameModel& model) override;
    void NotifyUserChanged(GameModel& model) override;
    void NotifyBrushChanged(GameModel& model) override;
    void NotifyZoomChanged(GameModel& model) override;
    void NotifyLastToolChanged(GameModel& model) override;
    void NotifyPlaceSaveChanged(GameModel& model) override;
    void NotifyInfoTipChanged(GameModel& model) override;
    void NotifyLogChanged(GameModel& model, const std::string& line) override;

    // The rows of buttons (GameViewRows.cpp).
    void NotifyMenuListChanged(GameModel& model) override;
    void NotifyToolListChanged(GameModel& model) override;
    void NotifyActiveToolsChanged(GameModel& model) override;
    void NotifyQuickOptionsChanged(GameModel& model) override;
    void NotifyColourSelectorVisibilityChanged(GameModel& model) override;
    void NotifyColourSelectorColourChanged(GameModel& model) override;
    void NotifyColourPresetsChanged(GameModel& model) override;
    void NotifyColourActivePresetChanged(GameModel& model) override;
    void NotifyNotificationsChanged(GameModel& model) override;

    void ShowTooltip(ui::Component& sender, ui::Point inSender, const std::string& text) override;
    void DispatchPaint(Graphics& g) override;

    // The scripts see each event first, and may keep it from the view.
    void DispatchMouseMove(ui::Point at, ui::Point delta) override;
    void DispatchMouseDown(ui::Point at, int button) override;
    void DispatchMouseUp(ui::Point at, int button) override;
    void DispatchWheel(ui::Point at, int delta) override;
    void DispatchKeyDown(const ui::KeyEvent& event) override;
    void DispatchKeyUp(const ui::KeyEvent& event) override;

protected:
    void HandleUpdate(float dt) override;
    void HandlePaint(Graphics& g) override;
    void HandleBlur() override;
    void HandleMouseMove(ui::Point at, ui::Point delta) override;
    void HandleMouseDown(ui::Point at, int button) override;
    void HandleMouseUp(ui::Point at, int button) override;
    void HandleWheel(ui::Point at, int delta) override;
    void HandleKeyDown(const ui::KeyEvent& event) override;
    void HandleKeyUp(const ui::KeyEvent& event) override;

private:
    // GameViewRows.cpp
    ui::Button& AddColumnButton(int y, char icon, std::string toolTip);
    void AddMenuButton(int menu, const GameModel& model);
    void ChooseTool(int slot, Tool& tool);

    // GameViewMouse.cpp
    ui::Point CellUnderMouse() const;
    bool LensFollowsMouse() const { return zoomEnabled && !zoomCursorFixed; }
    void BeginPress(ui::Point cell, int button);
    void FinishPress(ui::Point cell);
    void EndPress();
    void ApplyHeldPress();
    /// Where the line or box in progress ends when it is dragged from `start` to `cell`.
    ui::Point ShapeEnd(ui::Point start, ui::Point cell) const;
    void BeginSelection(SelectMode mode, std::string_view purpose);
    void FinishSelection(ui::Point at);
    void ResizeLensOrBrush(int steps, bool logarithmic);

    // GameViewKeys.cpp
    void RunSelectionKey(const ui::KeyEvent& event);
    void RunPlacingKey(const ui::KeyEvent& event);
    /// False when the key means nothing special together with Ctrl.
    bool RunCtrlShortcut(int key);
    void RunShortcut(const ui::KeyEvent& event);
    void PrepareDrawMode(bool shift, bool ctrl);
    void SetShiftBehaviour(bool held);
    void SetCtrlBehaviour(bool held);
    void ApplyToolStrength(bool keyWentDown);
    void TakeUpLens();
    void ToggleDecorationMenu();
    void ToggleReplaceFlag(int flag);
    static void ExitPrompt();

    // GameViewDrawing.cpp
    void PaintField(Graphics& g);
    void PaintGesture(Graphics& g) const;
    void PaintCursor(Graphics& g, ui::Point cell) const;

    GameController& controller;
    Renderer* ren = nullptr;
    const Brush* activeBrush = nullptr;

    ToolStrip toolStrip;
    BottomBar bottomBar;
    ColourSelector colourSelector;
    std::vector<ui::Button*> menuButtons; ///< by menu
    std::vector<ui::Button*> quickOptionButtons;
    std::vector<ui::Button*> notificationButtons;
    int lastMenu = 0; ///< other than the decoration menu

    HeadsUpDisplay hud;
    Tips tips;
    ScreenLog log;
    HelpText help;
    Recorder recorder;
    bool showHud = true;
    bool showDebug = false;

    ui::Point currentMouse; ///< in window coordinates
    bool shiftBehaviour = false;
    bool ctrlBehaviour = false;
    bool altBehaviour = false;
    bool zoomEnabled = false;
    bool zoomCursorFixed = false;
    bool wallBrush = false; ///< the last tool paints whole blocks
    bool toolBrush = false; ///< the last tool is a simulation tool
    bool windTool = false;  ///< the left button's tool is the wind

    DrawMode drawMode = DrawMode::DrawPoints;
    bool drawModeReset = false;       ///< back to freehand once the press has ended
    bool isMouseDown = false;         ///< a stroke, line, box or fill is in progress
    int toolIndex = 0;                ///< the `ToolSelection` of that press
    ui::Point shapeStart;             ///< of a line or box, in cells
    std::deque<ui::Point> pointQueue; ///< cells of the stroke that the next frame paints
    Selection selection;
};
