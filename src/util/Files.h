// Whole-file reads and writes that report failure and never leave half a file behind.
#pragma once

#include "util/Bytes.h"

#include <optional>
#include <string>

enum class FileAccess {
    Usual,      ///< an existing file keeps its permissions; a new one follows the umask
    OwnerOnly,  ///< 0600
    Executable, ///< 0755
};

/// None unless `path` is a regular file that could be read to its end.
std::optional<Bytes> ReadWholeFile(const std::string& path);

/// Writes beside `path` and renames into place, so whatever happens meanwhile, `path` holds either
/// its old content or the new.
[[nodiscard]] bool WriteFileSafely(const std::string& path, ByteView content,
                                   FileAccess access = FileAccess::Usual);

bool PathExists(const std::string& path);
bool IsRegularFile(const std::string& path);
bool IsDirectory(const std::string& path);

/// The names in `path` without "." and "..", in the system's order. None when it cannot be opened.
std::optional<std::vector<std::string>> ListFolder(const std::string& path);

/// False when it cannot be made, or is there already.
bool MakeFolder(const std::string& path);
