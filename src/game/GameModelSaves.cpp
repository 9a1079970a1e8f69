// The game model's saves: the current one, the stamp, the clipboard and the one being placed.
#include "client/Client.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "game/GameModel.h"
#include "renderer/Renderer.h"
#include "simulation/Simulation.h"

namespace {

template <class Value>
std::unique_ptr<Value> CopyOf(const Value* value) {
    // Copies the object itself, so the caller keeps its own and may destroy it. Null gives null.
    return value ? std::make_unique<Value>(*value) : nullptr;
}

/// A copy of a `SaveInfo` or `SaveFile` whose save has been read whole, so that loading it into the
/// field cannot fail halfway.
template <class Record>
std::unique_ptr<Record> LoadableCopyOf(const Record* record) {
    // Works on the copy, so the caller's record is left alone when reading fails.
    std::unique_ptr<Record> copy = CopyOf(record);
    try {
        if (copy && copy->GetGameSave())
            copy->GetGameSave()->Expand();
    } catch (const ParseException& error) {
        // Callers such as GameController catch only GameModelException, so the parser's error is
        // turned into one, with its text kept.
        throw GameModelException(error.what());
    }
    return copy;
}

} // namespace

void GameModel::SetOnlineSave(const SaveInfo* info) {
    // Given the save already held, this skips the copy and just loads it again, as ReloadSim
    // needs. Otherwise the copy is complete before anything is assigned, so an exception leaves
    // both current saves and the field as they were.
    if (info != currentSave.get())
        currentSave = LoadableCopyOf(info);
    currentFile.reset();
    CurrentSaveChanged(currentSave ? currentSave->GetGameSave() : nullptr);
}

void GameModel::SetLocalSave(const SaveFile* file) {
    if (file != currentFile.get())
        currentFile = LoadableCopyOf(file);
    // Only one kind of save is current at a time, so each setter drops the other kind.
    currentSave.reset();
    CurrentSaveChanged(currentFile ? currentFile->GetGameSave() : nullptr);
}

void GameModel::CurrentSaveChanged(GameSave* content) {
    // A record without content, or no record at all, leaves the field as it is. The change is
    // still announced.
    if (content)
        LoadIntoField(*content);
    Notify(&GameModelObserver::NotifySaveChanged);
    RefreshQuickOptions();
}

void GameModel::LoadIntoField(GameSave& save) {
    // A save can pause the game but never resume it: a paused game stays paused whatever the save
    // says.
    SetPausedState(IsPaused() || save.paused);
    sim->gravityMode = save.gravityMode;
    sim->air.airMode = save.airMode;
    sim->legacyHeat = save.legacyEnable;
    sim->waterEqualisation = save.waterEEnabled;
    sim->ambientHeat = save.aheat_enable;
    SetNewtonianGravity(save.gravityEnable);
    // Set on the simulation alone. The player's choice stays in edgeMode, from which
    // ClearSimulation restores it.
    sim->SetEdgeMode(EDGE_OPEN);

    // The old field and the renderer's leftover picture have to go before the new particles are
    // loaded.
    sim->ClearSim();
    ren->ClearAccumulation();
    sim->LoadGameSave(&save);
}

void GameModel::ClearSimulation() {
    sim->gravityMode = GRAVITY_VERTICAL;
    sim->air.airMode = AIR_ON;
    sim->legacyHeat = false;
    sim->waterEqualisation = false;
    sim->SetEdgeMode(edgeMode);

    sim->ClearSim();
    ren->ClearAccumulation();
    Notify(&GameModelObserver::NotifySaveChanged);
    RefreshQuickOptions();
}

void GameModel::SetVote(int direction) {
    if (!currentSave)
        return;
    // The service is asked first, and a refusal throws before the vote is recorded, so the save
    // shows only votes that were accepted.
    if (const Result<> vote = Client::Instance().CastVote(currentSave->GetID(), direction); !vote)
        throw GameModelException("Could not vote: " + vote.Error());
    currentSave->SetVote(direction);
    Notify(&GameModelObserver::NotifySaveChanged);
}

void GameModel::LoadNewestStamp() {
    const std::vector<std::string> newest = Client::Instance().StampPage(0, 1);
    if (newest.empty())
        return;
    // SetStamp copies the content, which is necessary because the file is destroyed at the end of
    // this statement.
    if (const std::unique_ptr<SaveFile> file = Client::LoadStamp(newest.front()))
        SetStamp(file->GetGameSave());
}

void GameModel::SetStamp(const GameSave* save) {
    // Assigning the stamp to itself would only make a needless copy.
    if (save != stamp.get())
        stamp = CopyOf(save);
}

std::string GameModel::AddStamp(std::unique_ptr<GameSave> save) {
    stamp = std::move(save);
    // The save must not be null, as it is dereferenced here. It becomes the current stamp even if
    // storing it fails.
    return Client::Instance().StoreStamp(*stamp);
}

void GameModel::SetClipboard(std::unique_ptr<GameSave> save) {
    clipboard = std::move(save);
}

void GameModel::SetPlaceSave(const GameSave* save) {
    // When the caller has altered the placed save directly, it passes the same pointer: the copy
    // is skipped, and observers are still told.
    if (save != placeSave.get())
        placeSave = CopyOf(save);
    if (placeSave)
        placeSave->Expand();
    Notify(&GameModelObserver::NotifyPlaceSaveChanged);
}
