/*
 * Builds the path of a local save and writes one, reporting failure in a message window.
 */
#include "dialogs/LocalSaves.h"

#include "client/Client.h"
#include "dialogs/Prompts.h"
#include "simulation/saves/GameSave.h"

std::optional<std::string> LocalSavePath(const std::string& folder, const std::string& name) {
    if (name.find('/') != std::string::npos)
        return std::nullopt;
    return folder + name + LocalSaveExtension;
}

bool WriteLocalSave(const GameSave& save, const std::optional<std::string>& path) {
    Client::CreateFolder(LocalSaveFolder);
    const Bytes content = save.Serialise();
    // The order matters: a missing path or an empty result stops here, before `WriteFile` can
    // touch an old file.
    if (path && !content.empty() && Client::WriteFile(content, *path) == 0)
        return true;
    ui::Open<ErrorMessage>("Error", "Unable to write save file.");
    return false;
}
