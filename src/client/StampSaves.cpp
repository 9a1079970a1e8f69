// Between saves and the bytes that the StampStore keeps.
#include "client/Client.h"
#include "client/SaveFile.h"
#include "simulation/saves/GameSave.h"

#include <cstdio>

std::string Client::StoreStamp(const GameSave& save) {
    return stamps.Store(save.Serialise(), std::time(nullptr));
}

std::unique_ptr<SaveFile> Client::LoadStamp(const std::string& id) {
    auto content = StampStore::Read(id);
    if (!content)
        return nullptr;
    auto file = std::make_unique<SaveFile>(id);
    try {
        file->SetGameSave(std::make_unique<GameSave>(std::move(*content)));
    } catch (const ParseException& error) {
        std::fprintf(stderr, "Client: Invalid stamp file, %s %s\n", id.c_str(), error.what());
    }
    return file;
}
