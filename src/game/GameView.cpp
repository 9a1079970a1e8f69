// The view's construction, its frame, and what it keeps of the model's state.
#include "game/GameView.h"

#include "client/Client.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "graphics/Glyphs.h"
#include "interface/Button.h"
#include "renderer/Renderer.h"
#include "renderer/SaveRenderer.h"
#include "util/Product.h"

// Builds the game window around its parts and mirrors into them what the model reports. The
// notifications store flags and the pointers to the renderer and the brush, which painting and
// input read later. Both pointers start null, so the model must have reported them before the
// first paint, and the renderer before the debug display is switched. Each update moves the lens,
// applies the held press and only then runs the controller's update.
GameView::GameView(GameController& gameController)
    : Window({0, 0}, {WindowWidth, WindowHeight}),
      controller(gameController),
      toolStrip(*this, [this](int slot, Tool& tool) { ChooseTool(slot, tool); }),
      bottomBar(*this, gameController),
      colourSelector(*this, gameController),
      hud(gameController),
      help(Client::Instance().SaveServerPage(product::RegistrationPath)) {
    AddColumnButton(WindowHeight - 32, glyph::Magnifier, "Search for elements")
        .SetActionCallback([this] { controller.OpenElementSearch(); });
}

void GameView::SetDebugHUD(bool shown) {
    showDebug = shown;
    ren->debugLines = shown;
}

void GameView::HandleUpdate(float dt) {
    if (LensFollowsMouse())
        controller.SetZoomPosition(currentMouse);
    ApplyHeldPress();

    help.Update(dt);
    // Repeated on each update, ahead of the tips' own, so that the instruction stays up while an
    // area is being chosen.
    if (selection.IsRegion())
        tips.KeepHint();
    tips.Update(dt);
    controller.Update();
    log.Update(dt);
}

void GameView::ShowTooltip(ui::Component& sender, ui::Point /*inSender*/, const std::string& text) {
    if (sender.Position.Y < BottomBar::Top)
        tips.RequestToolTip(sender.Position, text);
    else if (!selection.IsRegion())
        tips.RequestButtonTip(text);
}

void GameView::NotifyRendererChanged(GameModel& model) {
    ren = &model.GetRenderer();
}

void GameView::NotifyPausedChanged(GameModel& model) {
    bottomBar.ShowPaused(model.IsPaused());
}

void GameView::NotifySaveChanged(GameModel& model) {
    if (model.OnlineSave())
        help.FadeOut();
    bottomBar.ShowSave(model);
    controller.PushUndo();
}

// Runs the whole save notification too, so a change of user also pushes an undo step.
void GameView::NotifyUserChanged(GameModel& model) {
    bottomBar.ShowUser(model.GetSession());
    NotifySaveChanged(model);
}

void GameView::NotifyBrushChanged(GameModel& model) {
    activeBrush = &model.CurrentBrush();
}

void GameView::NotifyZoomChanged(GameModel& model) {
    zoomEnabled = model.ZoomEnabled();
}

void GameView::NotifyLastToolChanged(GameModel& model) {
    wallBrush = model.LastTool().GetResolution() == BlockSize;
    toolBrush = model.LastTool().IsSimulationTool();
}

void GameView::NotifyPlaceSaveChanged(GameModel& model) {
    // Comes before the null test, so a notification without a save ends a placing in progress.
    selection.End();
    GameSave* save = model.PlaceSave();
    if (!save)
        return;
    if (auto picture = SaveRenderer::Instance().Render(*save, true, true)) {
        // The selection receives the mouse from here on, so a stroke still held would miss its
        // release.
        EndPress();
        selection.BeginPlacing(std::move(*picture), CellUnderMouse());
    }
}

void GameView::NotifyInfoTipChanged(GameModel& model) {
    tips.ShowInfo(model.InfoTip());
}

void GameView::NotifyLogChanged(GameModel& /*model*/, const std::string& line) {
    log.Append(line);
}
