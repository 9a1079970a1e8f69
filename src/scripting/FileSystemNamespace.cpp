// `fileSystem`: plain file operations, which report every failure as false or nil.
#include "scripting/Binding.h"
#include "scripting/Namespaces.h"
#include "util/Files.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace script {
namespace {

int List(lua_State* L) {
    // A folder that cannot be listed gives nil, while an empty one gives an empty table.
    const auto names = ListFolder(ReadText(L, 1));
    return names ? PushArray(L, *names) : Push(L, nullptr);
}

// The operation is a template argument, so each instance is a plain function that fits the table
// below.
template <bool (*Operation)(const std::string&)>
int OnPath(lua_State* L) {
    return Push(L, Operation(ReadText(L, 1)));
}

int RemoveDirectory(lua_State* L) {
    // rmdir refuses a directory that still has entries, which gives false.
    return Push(L, rmdir(ReadText(L, 1).c_str()) == 0);
}

int RemoveFile(lua_State* L) {
    // Removes a link itself and not the file it points to.
    return Push(L, unlink(ReadText(L, 1).c_str()) == 0);
}

int Move(lua_State* L) {
    // An existing file at the new path is replaced. A move to another file system fails and gives
    // false.
    return Push(L, std::rename(ReadText(L, 1).c_str(), ReadText(L, 2).c_str()) == 0);
}

/// On any failure `to` stays as it was. A link is written through.
bool CopyFileSafely(const std::string& from, const std::string& to) {
    // Reads everything before `to` is touched, so an unreadable source costs nothing.
    const std::optional<Bytes> content = ReadWholeFile(from);
    if (!content)
        return false;
    if (!PathExists(to))
        return WriteFileSafely(to, *content);

    std::error_code error;
    // Resolves links first, so that the write goes to the file behind a link and the link remains.
    const std::string target = std::filesystem::canonical(to, error);
    // The tests run from left to right, and the write comes last. A read-only target, or one that
    // is the source itself, gives false with nothing written.
    return IsRegularFile(target) && access(target.c_str(), W_OK) == 0 &&
           !std::filesystem::equivalent(from, target, error) && WriteFileSafely(target, *content);
}

int Copy(lua_State* L) {
    return Push(L, CopyFileSafely(ReadText(L, 1), ReadText(L, 2)));
}

constexpr Function Functions[] = {
    {"list", List},
    {"exists", OnPath<PathExists>},
    {"isFile", OnPath<IsRegularFile>},
    {"isDirectory", OnPath<IsDirectory>},
    {"makeDirectory", OnPath<MakeFolder>},
    {"removeDirectory", RemoveDirectory},
    {"removeFile", RemoveFile},
    {"move", Move},
    {"copy", Copy},
};

} // namespace

void OpenFileSystem(lua_State* L) {
    NewNamespace(L, "fileSystem", "fs");
    SetFunctions(L, Functions);
}

} // namespace script
