// Painting, stamps, the clipboard and undo.
#include "dialogs/Prompts.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "simulation/Snapshot.h"
#include "simulation/saves/GameSave.h"

#include <utility>

// Readies the selection's tool for painting: the model remembers it as the last one used, and it
// takes on the current strength. The strength is set at each use, so a change of the setting shows
// from the next stroke on.
Tool& GameController::TakeUpTool(int selection) {
    Tool& tool = CurrentTool(selection);
    gameModel->SetLastTool(tool);
    tool.SetStrength(gameModel->ToolStrength());
    return tool;
}

void GameController::ApplyStroke(int selection, std::deque<ui::Point>& points) {
    // The caller's queue is emptied before anything is painted, and the rest works on this local
    // copy.
    const std::deque<ui::Point> stroke = std::exchange(points, {});
    Tool& tool = TakeUpTool(selection);
    Simulation& sim = gameModel->GetSimulation();
    const Brush& brush = gameModel->CurrentBrush();

    // A single point has no line to draw, so it is painted by itself. Three points give two lines,
    // 0 to 1 and 1 to 2, and an empty stroke paints nothing.
    if (stroke.size() == 1)
        tool.PaintAt(sim, brush, stroke.front());
    for (std::size_t i = 1; i < stroke.size(); ++i)
        tool.PaintLine(sim, brush, stroke[i - 1], stroke[i], true);
}

void GameController::ApplyLine(int selection, ui::Point from, ui::Point to) {
    TakeUpTool(selection).PaintLine(gameModel->GetSimulation(), gameModel->CurrentBrush(), from, to,
                                    false);
}

void GameController::ApplyRect(int selection, ui::Point corner, ui::Point opposite) {
    TakeUpTool(selection).PaintRect(gameModel->GetSimulation(), gameModel->CurrentBrush(), corner,
                                    opposite);
}

void GameController::ApplyFill(int selection, ui::Point at) {
    TakeUpTool(selection).PaintFill(gameModel->GetSimulation(), gameModel->CurrentBrush(), at);
}

void GameController::ApplyClick(int selection, ui::Point at) {
    // A click does not go through TakeUpTool, so it changes neither the last tool nor the tool's
    // strength.
    CurrentTool(selection).ClickAt(gameModel->GetSimulation(), gameModel->CurrentBrush(), at);
}

std::unique_ptr<GameSave> GameController::RegionAsSave(ui::Point corner, ui::Point opposite) const {
    auto save = gameModel->GetSimulation().SaveRegion(corner.X, corner.Y, opposite.X, opposite.Y);
    // Whether the game is paused is known to the model, so it is added to what the simulation
    // saved. PlaceSave reads it when the region is put down.
    save->paused = gameModel->IsPaused();
    return save;
}

std::string GameController::StoreStampRegion(ui::Point corner, ui::Point opposite) {
    std::string id = gameModel->AddStamp(RegionAsSave(corner, opposite));
    // The caller still gets the empty id after the message, and has to allow for it.
    if (id.empty())
        ui::Open<ErrorMessage>("Could not create stamp", "Error generating save file");
    return id;
}

void GameController::CopyRegion(ui::Point corner, ui::Point opposite) {
    gameModel->SetClipboard(RegionAsSave(corner, opposite));
}

void GameController::CutRegion(ui::Point topLeft, ui::Point bottomRight) {
    // The copy has to come first, or the clipboard would hold the region already cleared.
    CopyRegion(topLeft, bottomRight);
    // The corners must come in this order, because the span is a plain difference: (10, 10) and
    // (30, 20) give 20 by 10.
    const ui::Point span = bottomRight - topLeft;
    gameModel->GetSimulation().ClearRect(topLeft.X, topLeft.Y, span.X, span.Y);
}

void GameController::LoadClipboard() {
    gameModel->SetPlaceSave(gameModel->Clipboard());
}

void GameController::LoadStamp() {
    gameModel->SetPlaceSave(gameModel->Stamp());
}

void GameController::TranslateSave(ui::Point offset) {
    ReshapePlaceSave(Mat2{}, {static_cast<float>(offset.X), static_cast<float>(offset.Y)});
}

void GameController::TransformSave(Mat2 matrix) {
    ReshapePlaceSave(matrix, Vec2{});
}

void GameController::ReshapePlaceSave(Mat2 matrix, Vec2 translation) {
    // With no save being placed, moving or turning it does nothing. Otherwise the save is changed
    // in place and then set again as the one being placed.
    if (GameSave* save = gameModel->PlaceSave()) {
        save->Transform(matrix, translation);
        gameModel->SetPlaceSave(save);
    }
}

void GameController::PlaceSave(ui::Point topLeft) {
    GameSave* save = gameModel->PlaceSave();
    if (!save)
        return;
    gameModel->GetSimulation().LoadGameSaveAt(topLeft.X, topLeft.Y, save);
    // A paused save pauses the game, but one that was running does not set a paused game going
    // again.
    SetPaused(save->paused || gameModel->IsPaused());
    PushUndo();
}

void GameController::PushUndo() {
    undoPoint = gameModel->GetSimulation().TakeSnapshot();
}

void GameController::PopUndo() {
    // Until the first PushUndo there is no snapshot, and undo leaves the field alone.
    if (undoPoint)
        gameModel->GetSimulation().RestoreSnapshot(*undoPoint);
}
