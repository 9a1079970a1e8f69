// Loading, clearing, writing and voting on the current save.
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "dialogs/LocalSaves.h"
#include "dialogs/Prompts.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "simulation/Simulation.h"

namespace {

/// Runs an operation of the model, and shows its failure under that title.
bool Attempt(const char* errorTitle, auto operation) {
    // Only a GameModelException becomes a message box and a false result. Any other exception
    // passes through to the caller.
    try {
        operation();
        return true;
    } catch (const GameModelException& error) {
        ui::Open<ErrorMessage>(errorTitle, error.what());
        return false;
    }
}

} // namespace

bool GameController::UseLocalSave(const SaveFile& file) {
    return Attempt("Cannot open save", [&] { gameModel->SetLocalSave(&file); });
}

bool GameController::UseOnlineSave(const SaveInfo& info) {
    return Attempt("Cannot open save", [&] { gameModel->SetOnlineSave(&info); });
}

void GameController::ClearSim() {
    // Passing null also drops a local save, because SetOnlineSave resets the file whatever it is
    // given.
    gameModel->SetOnlineSave(nullptr);
    gameModel->ClearSimulation();
}

void GameController::ReloadSim() {
    // The arguments are the model's own copies, so its setters recognise the pointer and load the
    // same save into the field again without copying it. With no GameSave in either, nothing
    // happens.
    if (const SaveInfo* info = gameModel->OnlineSave(); info && info->GetGameSave())
        UseOnlineSave(*info);
    else if (const SaveFile* file = gameModel->LocalSave(); file && file->GetGameSave())
        UseLocalSave(*file);
}

void GameController::Vote(int direction) {
    const SaveInfo* info = gameModel->OnlineSave();
    // A vote of 0 means none was cast yet. The model records a successful vote on its copy, so a
    // second call stops here.
    if (info && info->GetID() != 0 && info->GetVote() == 0 && gameModel->GetSession().IsSignedIn())
        Attempt("Error while voting", [&] { gameModel->SetVote(direction); });
}

std::unique_ptr<GameSave> GameController::FieldAsSave() const {
    const Simulation& sim = gameModel->GetSimulation();
    // The settings below are the ones that GameModel::LoadIntoField puts back. A setting added to
    // one place needs the other too.
    std::unique_ptr<GameSave> save = sim.SaveWhole();
    save->paused = sim.paused;
    save->gravityMode = sim.gravityMode;
    save->airMode = sim.air.airMode;
    save->legacyEnable = sim.legacyHeat;
    save->waterEEnabled = sim.waterEqualisation;
    save->gravityEnable = sim.gravity.enabled;
    save->aheat_enable = sim.ambientHeat;
    return save;
}

void GameController::OverwriteLocalSave(SaveFile& current) {
    std::unique_ptr<GameSave> save = FieldAsSave();
    // The record takes the new content only after the file was written, so a failed write leaves
    // it with its old GameSave.
    if (WriteLocalSave(*save, current.GetFileName()))
        current.SetGameSave(std::move(save));
}
