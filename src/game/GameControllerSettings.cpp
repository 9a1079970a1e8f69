// The choice of tools and brushes, and the settings of the view and of the simulation.
#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "renderer/Renderer.h"
#include "simulation/Brush.h"
#include "simulation/LifeTypes.h"
#include "simulation/Simulation.h"

#include <algorithm>

namespace {

// The lower limit is 0, given where the radius is clamped.
constexpr int LargestBrushRadius = 200;
// A logarithmic step is a fifth of the brush's radius, and a tenth of the lens's size.
constexpr int BrushStepDivisor = 5;
constexpr int ZoomStepDivisor = 10;
constexpr int SmallestZoomSize = 5;
constexpr int LargestZoomSize = 64;
constexpr int ZoomWindowSide = 256; ///< at most, in pixels
constexpr int GridSizeCount = 10;

// In the order of the mode numbers, which index this array. SwitchGravity takes the number of
// modes from its size.
constexpr std::array GravityModeNames{"Vertical", "Off", "Radial"};
// Indexed by air mode. The declared size makes a surplus name an error, but a mode added without a
// name would leave a null pointer here, which SwitchAir would then append to a string.
constexpr std::array<const char*, AirModeCount> AirModeNames{"On", "Pressure Off", "Velocity Off",
                                                             "Off", "No Update"};

/// Steps round 0..count - 1. Saves and scripts can leave any number in `value`.
int Cycled(int value, int step, int count) {
    // The first remainder keeps the sum small even when the value is near the limits of int. The
    // second can still be negative, hence the added count: stepping 0 by -1 with a count of 10
    // gives -1, then 9.
    return ((value % count + step) % count + count) % count;
}

/// What one notch changes a size by: 1, or in logarithmic steps that part of the size.
int StepFor(int size, bool logarithmic, int divisor) {
    // The floor of 1 keeps small sizes moving: a radius of 3 divided by 5 is 0 and would never
    // change. Steps up and down are not mirror images: 50 grows by 10 to 60, and 60 shrinks by 12
    // to 48.
    return logarithmic ? std::max(size / divisor, 1) : 1;
}

// The tool's number counts only together with a resolution of one block, so another kind of tool
// that has the same number does not match.
bool IsGravityWall(const Tool& tool) {
    return tool.GetToolID() == WL_GRAVITY && tool.GetResolution() == BlockSize;
}

} // namespace

void GameController::ChooseTool(int selection, Tool& tool) {
    // While decorating, the middle button keeps the tool that samples colours.
    if (gameModel->CurrentMenu() == SC_DECO && selection == MiddleTool)
        selection = LeftTool;
    // Goes into the active set of the current menu, so a choice made while decorating leaves the
    // regular tools alone.
    gameModel->SetActiveTool(selection, tool);
    // The simulation keeps its own copy of the element to replace, which has to follow the tool in
    // this selection.
    if (selection == ReplaceTool)
        gameModel->GetSimulation().replaceElement = tool.GetToolID();
    gameModel->SetLastTool(tool);

    // Worked out afresh from the tools now held, after the new one is in place, so the zones
    // disappear as soon as none of these three selections holds the gravity wall.
    gameModel->GetRenderer().gravityZonesShown = IsGravityWall(CurrentTool(LeftTool)) ||
                                                 IsGravityWall(CurrentTool(RightTool)) ||
                                                 IsGravityWall(CurrentTool(MiddleTool));
}

Tool& GameController::CurrentTool(int selection) const {
    return gameModel->CurrentTool(selection);
}

void GameController::ChooseMenu(int menu) {
    gameModel->SetActiveMenu(menu);
    gameModel->SetColourSelectorVisible(menu == SC_DECO);
}

void GameController::SetToolStrength(float strength) {
    gameModel->SetToolStrength(strength);
}

void GameController::ChangeBrush() {
    // The index may run one past the last brush here; SetBrushIndex wraps it to the first.
    gameModel->SetBrushIndex(gameModel->BrushIndex() + 1);
    ReportBrush();
}

void GameController::AdjustBrushSize(int delta, bool logarithmic, bool xAxis, bool yAxis) {
    // Each flag limits the change to its own axis. Neither flag changes both axes, and the two
    // together would leave nothing to change.
    if (xAxis && yAxis)
        return;
    const auto adjusted = [&](int radius) {
        // The step comes from each axis's own radius, so a logarithmic change of an oblong brush
        // roughly keeps its proportions: 100 by 50 grows to 120 by 60.
        return std::clamp(radius + delta * StepFor(radius, logarithmic, BrushStepDivisor), 0,
                          LargestBrushRadius);
    };
    Brush& brush = gameModel->CurrentBrush();
    const ui::Point radius = brush.GetRadius();
    brush.SetRadius({yAxis ? radius.X : adjusted(radius.X), xAxis ? radius.Y : adjusted(radius.Y)});
    ReportBrush();
}

int GameController::GetReplaceModeFlags() const {
    return gameModel->GetSimulation().replaceFlags;
}

void GameController::SetReplaceModeFlags(int flags) {
    gameModel->GetSimulation().replaceFlags = flags;
}

void GameController::SetColour(ui::Colour colour) {
    // The colour in use changes in any case. The preset follows only when one is active, as
    // SetPresetColour ignores an index of -1.
    gameModel->SetDecorationColour(colour);
    gameModel->SetPresetColour(colour);
}

void GameController::SetActiveColourPreset(int index) {
    gameModel->SetActiveColourPreset(index);
}

void GameController::SetDecoration(bool shown) {
    gameModel->SetDecorationsShown(shown);
}

void GameController::ToggleDecoration() {
    SetDecoration(!gameModel->DecorationsShown());
}

void GameController::SetZoomEnabled(bool enabled) {
    gameModel->SetZoomEnabled(enabled);
}

void GameController::SetZoomPosition(ui::Point mouse) {
    const int size = gameModel->ZoomSize();
    // Centres the scope on the mouse and holds it inside the field: with a size of 32 and the
    // mouse at X 10, the corner would be -6 and becomes 0. The size must not exceed the field, or
    // std::clamp would get its bounds reversed.
    gameModel->SetZoomScopePosition({std::clamp(mouse.X - size / 2, 0, FieldWidth - size),
                                     std::clamp(mouse.Y - size / 2, 0, FieldHeight - size)});
    // The window's width is the size times the factor, so this puts its right edge on the field's
    // right edge.
    const int rightmost = FieldWidth - size * gameModel->ZoomFactor();
    // The window goes to the half that the mouse is not in, so that it does not cover the place
    // being looked at.
    gameModel->SetZoomWindowPosition({mouse.X < FieldWidth / 2 ? rightmost : 0, 0});
}

void GameController::AdjustZoomSize(int delta, bool logarithmic) {
    const int previous = gameModel->ZoomSize();
    const int size = std::clamp(previous + delta * StepFor(previous, logarithmic, ZoomStepDivisor),
                                SmallestZoomSize, LargestZoomSize);
    gameModel->SetZoomSize(size);
    // Rounds down so the window never exceeds its largest side: a size of 30 gives a factor of 8
    // and a window of 240 pixels. The smallest size, 5, gives 51 and 255 pixels. The lower limit
    // on the size also rules out a division by zero.
    gameModel->SetZoomFactor(ZoomWindowSide / size);
}

void GameController::AdjustGridSize(int direction) {
    int& size = gameModel->GetRenderer().gridSize;
    // Only the sign of the direction counts, and zero steps down like a negative number. Below 0
    // it goes on at 9.
    size = Cycled(size, direction > 0 ? 1 : -1, GridSizeCount);
}

void GameController::ApplyRenderPreset(int index) {
    // An index outside the table is ignored, with neither a tip nor a change to the renderer.
    if (index < 0 || index >= RenderPresetCount)
        return;
    const RenderPreset& preset = RenderPresets()[index];
    gameModel->SetInfoTip(std::string(preset.Caption));
    gameModel->GetRenderer().ApplyPreset(preset);
}

void GameController::ShowGravityGrid() {
    // Flips the grid rather than only showing it. The model's setter announces the change but
    // leaves the quick options stale, hence the refresh that follows.
    gameModel->SetGravityGridShown(!gameModel->GravityGridShown());
    gameModel->RefreshQuickOptions();
}

void GameController::ShowHud(bool shown) {
    gameView->SetHudEnable(shown);
}

bool GameController::IsHudShown() const {
    return gameView->GetHudEnable();
}

void GameController::ShowDebugOverlay(bool shown) {
    gameView->SetDebugHUD(shown);
}

bool GameController::IsDebugOverlayShown() const {
    return gameView->GetDebugHUD();
}

void GameController::SetPaused(bool paused) {
    gameModel->SetPausedState(paused);
}

void GameController::TogglePaused() {
    SetPaused(!gameModel->IsPaused());
}

void GameController::FrameStep() {
    // Adds one frame to those still to run, then pauses. Calling it on a running simulation
    // therefore stops it after that frame.
    gameModel->FrameStep(1);
    SetPaused(true);
}

void GameController::SwitchGravity() {
    int& mode = gameModel->GetSimulation().gravityMode;
    // The mode is brought into range before it is used as an index, so a stray number left by a
    // save cannot read past the names.
    mode = Cycled(mode, 1, GravityModeNames.size());
    gameModel->SetInfoTip(std::string("Gravity: ") + GravityModeNames[mode]);
}

void GameController::SwitchAir() {
    int& mode = gameModel->GetSimulation().air.airMode;
    mode = Cycled(mode, 1, AirModeCount);
    gameModel->SetInfoTip(std::string("Air: ") + AirModeNames[mode]);
}

void GameController::ToggleAHeat() {
    gameModel->SetAmbientHeat(!gameModel->AmbientHeatEnabled());
}

void GameController::ToggleNewtonianGravity() {
    // SetNewtonianGravity neither announces nor refreshes anything, so the quick options have to
    // be told here.
    gameModel->SetNewtonianGravity(!gameModel->NewtonianGravityEnabled());
    gameModel->RefreshQuickOptions();
}

void GameController::InvertAirSim() {
    gameModel->GetSimulation().air.InvertFlow();
}

void GameController::ResetAir() {
    Simulation& sim = gameModel->GetSimulation();
    sim.air.ClearFlow();
    // These remember the pressure, and would shatter at the sudden change.
    for (Particle& part : sim.parts)
        if (IsOneOf(part.type, PT_GLAS, PT_QRTZ, PT_TUNG))
            part.aux[0] = part.aux[1] = 0;
}

void GameController::ResetSpark() {
    Simulation& sim = gameModel->GetSimulation();
    // Counts by index because PartKill needs the index of the particle.
    for (int index = 0; index < MaxParticles; ++index) {
        Particle& part = sim.parts[index];
        if (part.type != PT_SPRK)
            continue;
        // A spark keeps the element it runs through in its ctype. If that is an enabled element
        // the particle turns back into it, otherwise there is nothing to restore and the particle
        // is removed.
        if (sim.IsEnabledElement(part.ctype)) {
            part.type = part.ctype;
            // The value belonged to the spark and must not carry over into the restored element.
            part.life = 0;
        } else {
            sim.PartKill(index);
        }
    }
}

std::string GameController::ElementResolve(int type, int ctype) const {
    if (type == PT_LIFE && IsLifeType(ctype))
        return LifeTypes[ctype].name;
    // Also reached for PT_LIFE with a ctype that is no life type, which then gets the element's
    // own name. A type out of range gives the empty text.
    return type >= 0 && type < PT_NUM ? gameModel->GetSimulation().elements[type].Name : "";
}

std::string GameController::WallName(int wall) {
    // Checks the range first, so any number may be asked for; an unknown one gives the empty text.
    return wall >= 0 && wall < WallTypeCount ? WallTypes[wall].name : "";
}
