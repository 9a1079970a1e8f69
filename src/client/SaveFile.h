#pragma once

#include "client/OwnedSave.h"

#include <string>

/// A save that lies on this computer: a file in the saves folder, or a stamp.
class SaveFile {
public:
    explicit SaveFile(const std::string& name) : fileName(name), displayName(name) {}

    /// The path by which it is opened, renamed and deleted; for a stamp, its id.
    const std::string& GetFileName() const { return fileName; }
    void SetFileName(std::string name) { fileName = std::move(name); }

    const std::string& GetDisplayName() const { return displayName; }
    void SetDisplayName(std::string name) { displayName = std::move(name); }

    /// Null until it has been loaded.
    GameSave* GetGameSave() const { return gameSave.Get(); }
    void SetGameSave(std::unique_ptr<GameSave> save) { gameSave = OwnedSave(std::move(save)); }

private:
    std::string fileName;
    std::string displayName;
    OwnedSave gameSave;
};
