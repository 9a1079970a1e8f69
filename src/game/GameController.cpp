/*
 * Drives the game screen's frame and its input. A window event goes to the command interface
 * first; a false answer ends it there, and a true one lets the controller do its own part, such as
 * stickman commands, shortcuts or sign links, before the view gets its turn. Update samples the
 * point under the mouse, steps the simulation and then arms the stickmen, while Tick runs the
 * scripts' frame. Window points become cells through ScreenToField, which takes the zoom lens into
 * account.
 */
#include "game/GameController.h"

#include "client/Client.h"
#include "game/CommandInterface.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "game/Tools.h"
#include "interface/WindowManager.h"
#include "renderer/Renderer.h"
#include "simulation/Brush.h"
#include "simulation/PointSample.h"
#include "simulation/Snapshot.h"
#include "simulation/elements/special/Special.h"
#include "util/Text.h"

#include <algorithm>
#include <utility>

namespace {

struct StickmanKeys {
    int left;
    int right;
    int up;
    int action;

    /// The bit of `StickmanState::command` that the key stands for, or 0.
    constexpr int CommandFor(int key) const {
        if (key == left)
            return StickmanState::Left;
        if (key == right)
            return StickmanState::Right;
        if (key == up)
            return StickmanState::Up;
        return key == action ? StickmanState::Action : 0;
    }
};

constexpr StickmanKeys FirstPlayerKeys{ui::key::Left, ui::key::Right, ui::key::Up, ui::key::Down};
constexpr StickmanKeys SecondPlayerKeys{'a', 'd', 'w', 's'};

/// Letting go of either direction lets go of both.
void ReleaseCommand(StickmanState& stickman, int command) {
    // A key that belongs to no command arrives here as 0, which clears nothing. For a direction,
    // the old command is kept in previousCommand before its bits go, so the order of these steps
    // matters.
    constexpr int Sideways = StickmanState::Left | StickmanState::Right;
    if (command & Sideways) {
        stickman.previousCommand = stickman.command;
        command = Sideways;
    }
    stickman.command &= ~command;
}

// Falls back to dust for a tool that is no element, or an element that a stickman cannot hold.
// IsElement is tested first, so CanHold is not asked about the id of some other kind of tool.
int ElementToShoot(const Tool& tool, const Simulation& sim) {
    const int id = tool.GetToolID();
    return tool.IsElement() && Element_STKM::CanHold(sim, id) ? id : PT_DUST;
}

ui::Point ClampToField(ui::Point point) {
    return {std::clamp(point.X, 0, FieldWidth - 1), std::clamp(point.Y, 0, FieldHeight - 1)};
}

// A link reads "{c:ID|caption}" for a save and "{t:ID|caption}" for a discussion; the number ends
// at the bar.
constexpr std::size_t LinkKindAt = 1;
// In "{c:123|caption}" index 1 is the "c" and index 3 is the first digit.
constexpr std::size_t LinkIdStart = 3;

/// Null when there is none. The edges of a sign's box count as part of it.
const Sign* LinkSignAt(const Simulation& sim, ui::Point at) {
    // Where boxes overlap, the first sign in the list wins. The result points into sim.signs, so
    // it must be used before that list changes.
    for (const Sign& sign : sim.signs) {
        // The box is measured from the text as displayed, which need not be the text as stored.
        const Sign::Box box = sign.GetBox(sign.DisplayText(sim));
        if (at.IsInside({box.left, box.top}, {box.width + 1, box.height + 1}) && sign.IsLink())
            return &sign;
    }
    return nullptr;
}

} // namespace

// The plain interpreter is made first so that commandInterface is not null while the body runs. A
// factory's interpreter then replaces it before the window is attached, so the one attached is the
// one that stays.
GameController::GameController(const InterpreterFactory& makeInterpreter)
    : gameModel(std::make_unique<GameModel>()),
      gameView(std::make_unique<GameView>(*this)),
      commandInterface(std::make_unique<CommandInterface>(*this, *gameModel)) {
    gameModel->RebuildQuickOptions(*this);
    gameModel->AddObserver(*gameView);
    ShowDebugOverlay(Client::Instance().ReadPrefBool("Renderer.DebugMode", false));

    // Only now is there a whole game screen for an interpreter to work on.
    if (makeInterpreter)
        commandInterface = makeInterpreter(*this, *gameModel);
    commandInterface->AttachWindow(*gameView);
    // The interpreter that stays has not yet heard of any brush or tool, so it is told the
    // starting ones here.
    ReportBrush();
    for (const int selection : {LeftTool, RightTool, MiddleTool})
        ActiveToolChanged(selection, CurrentTool(selection));

    // Subscribing comes last, so that the client's notifications meet a controller that is fully
    // set up.
    Client::Instance().Subscribe(this);
}

GameController::~GameController() {
    Client::Instance().Unsubscribe(this);
}

void GameController::Update() {
    SampleUnderMouse();
    gameModel->GetSimulation().StepFrame();
    // Runs after the step, so a stickman that is not on the field has its element ready for the
    // next one. Once it has spawned, a change of the right tool no longer reaches it from here.
    ArmStickmen();
    screens.ReleaseExited();
}

void GameController::SampleUnderMouse() {
    const ui::Point mouse = gameView->GetMousePosition();
    const ui::Point cell = ScreenToField(mouse);
    gameModel->GetRenderer().mouseX = cell.X;
    gameModel->GetRenderer().mouseY = cell.Y;

    // Beyond the field the raw window point is sampled. The clamped cell would wrongly read the
    // edge of the field, as X = FieldWidth becomes FieldWidth - 1.
    const bool overButtons = mouse.X >= FieldWidth || mouse.Y >= FieldHeight;
    const ui::Point sampled = overButtons ? mouse : cell;
    gameView->SetSample(gameModel->GetSimulation().SamplePoint(sampled.X, sampled.Y));
}

/// A stickman enters the field carrying the right button's element.
void GameController::ArmStickmen() {
    Simulation& sim = gameModel->GetSimulation();
    for (StickmanState* stickman : {&sim.stickman1, &sim.stickman2})
        if (!stickman->spawned)
            stickman->element = ElementToShoot(CurrentTool(RightTool), sim);
}

void GameController::Tick() {
    // The flag is cleared before the autorun starts, so this block runs once, and before the first
    // HandleFrame.
    if (std::exchange(firstTick, false)) {
        commandInterface->RunAutorun();
        if (Client& client = Client::Instance(); !client.ReadPrefBool("InstallCheck", false)) {
            // Stored before the question is put, so it is asked once whatever the answer.
            client.StorePref("InstallCheck", true);
            Install();
        }
    }
    commandInterface->HandleFrame();
}

bool GameController::RouteMouseMove(ui::Point at, ui::Point delta) {
    return commandInterface->HandleMouseMove(at, delta);
}

bool GameController::RouteMouseDown(ui::Point at, int button) {
    return commandInterface->HandleMouseDown(at, button);
}

bool GameController::RouteMouseUp(ui::Point at, int button) {
    if (!commandInterface->HandleMouseUp(at, button))
        return false;
    // Only the left button with the sign tool in hand is kept from following a link. Another
    // button follows it even then.
    const bool editsSigns =
        button == ui::LeftButton && CurrentTool(LeftTool).GetIdentifier() == SignTool::Identifier;
    if (!editsSigns)
        FollowSignLink(ScreenToField(at));
    return true;
}

void GameController::FollowSignLink(ui::Point at) {
    const Sign* sign = LinkSignAt(gameModel->GetSimulation(), at);
    // For "{c:123|caption}" the number is read from "123|caption}". A 0 stands both for no link
    // under the point and for a link whose number comes out as 0.
    const int id = sign ? StringToInt(sign->text.substr(LinkIdStart)) : 0;
    if (id == 0)
        return;
    if (const char kind = sign->text[LinkKindAt]; kind == 'c')
        ShowSavePreview(id, 0, false);
    else if (kind == 't')
        ui::WindowManager::Instance().GetDesktop().openUri(Client::Instance().SaveServerPage(
            "/Discussions/Thread/View.html?Thread=" + std::to_string(id)));
}

bool GameController::RouteMouseWheel(ui::Point at, int delta) {
    return commandInterface->HandleMouseWheel(at, delta);
}

bool GameController::RouteKeyDown(const ui::KeyEvent& event) {
    if (!commandInterface->HandleKeyDown(event))
        return false;
    Simulation& sim = gameModel->GetSimulation();
    const SelectMode mode = gameView->GetSelectMode();

    // The second player's keys are shortcuts too, and they nudge a save that is being placed.
    sim.stickman1.command |= FirstPlayerKeys.CommandFor(event.key);
    if (mode != SelectMode::PlaceSave)
        sim.stickman2.command |= SecondPlayerKeys.CommandFor(event.key);
    // While a second stickman is on the field, S, W and D alone only steer it, and Ctrl is needed
    // for the shortcut. During any kind of selection there are no shortcuts.
    if (mode == SelectMode::SelectNone && (event.ctrl || sim.elementCount[PT_STKM2] == 0))
        RunShortcut(event.key);
    return true;
}

void GameController::RunShortcut(int key) {
    if (key == 's')
        gameView->BeginStampSelection();
    else if (key == 'w')
        SwitchGravity();
    else if (key == 'd')
        ShowDebugOverlay(!IsDebugOverlayShown());
}

bool GameController::RouteKeyUp(const ui::KeyEvent& event) {
    if (!commandInterface->HandleKeyUp(event))
        return false;
    Simulation& sim = gameModel->GetSimulation();
    // Unlike the key press, the release ignores the select mode, so a key held since before a save
    // was being placed is still let go.
    ReleaseCommand(sim.stickman1, FirstPlayerKeys.CommandFor(event.key));
    ReleaseCommand(sim.stickman2, SecondPlayerKeys.CommandFor(event.key));
    return true;
}

void GameController::ActiveToolChanged(int selection, const Tool& tool) {
    commandInterface->HandleToolSelection(selection, tool);
}

void GameController::ReportBrush() {
    commandInterface->HandleBrushChange(gameModel->BrushIndex(),
                                        gameModel->CurrentBrush().GetRadius());
}

ui::Point GameController::ScreenToField(ui::Point inWindow) const {
    const ui::Point point = ClampToField(inWindow);
    if (!gameModel->ZoomEnabled())
        return point;

    // The lens's far edges belong to it, and show the cells just beyond the scope.
    const int side = gameModel->ZoomSize() * gameModel->ZoomFactor() + 1;
    const ui::Point lens = gameModel->ZoomWindowPosition();
    if (!point.IsInside(lens, {side, side}))
        return point;
    // With a size of 32 and a factor of 8, side is 257. An offset of 256 is then still in the lens
    // and gives cell 32 of a scope that covers 0 to 31. That cell may lie outside the field, hence
    // the second clamp.
    return ClampToField(gameModel->ZoomScopePosition() + (point - lens) / gameModel->ZoomFactor());
}

ui::Point GameController::SnapToBlock(ui::Point point) {
    // Integer division drops the remainder: with blocks of 4 cells, 10 becomes 8.
    return point / BlockSize * BlockSize;
}
