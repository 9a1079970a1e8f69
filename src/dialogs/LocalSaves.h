// Where local saves lie, and how one is written.
#pragma once

#include <optional>
#include <string>

class GameSave;

inline constexpr char LocalSaveFolder[] = "Saves/";
inline constexpr char LocalSaveExtension[] = ".cms";

/// Of the save of that name in `folder`, which ends with a slash. None for a name that would lead
/// out of the folder.
std::optional<std::string> LocalSavePath(const std::string& folder, const std::string& name);

/// Makes the saves folder if need be. On failure, or without a path, tells the player and leaves
/// any old file as it was.
bool WriteLocalSave(const GameSave& save, const std::optional<std::string>& path);
