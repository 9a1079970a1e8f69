#pragma once

#include "simulation/saves/GameSave.h"

#include <memory>

/// The save that a record owns, if any. Copying the record copies the save; moving the record
/// leaves it where it is.
class OwnedSave {
public:
    OwnedSave() = default;
    explicit OwnedSave(std::unique_ptr<GameSave> owned) : save(std::move(owned)) {}
    OwnedSave(const OwnedSave& other)
        : save(other.save ? std::make_unique<GameSave>(*other.save) : nullptr) {}
    OwnedSave(OwnedSave&&) = default;
    OwnedSave& operator=(OwnedSave other) noexcept {
        save.swap(other.save);
        return *this;
    }

    GameSave* Get() const { return save.get(); }

private:
    std::unique_ptr<GameSave> save;
};
