#include "util/Files.h"

#include "util/FileDescriptor.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace {

constexpr mode_t OwnerReadsAndWrites = 0600;
constexpr mode_t OwnerWritesOthersRead = 0755; ///< and anybody may run it, or enter it as a folder
constexpr mode_t AnybodyReadsAndWrites = 0666; ///< less the umask
constexpr mode_t PermissionBits = 0777;

std::optional<mode_t> ModeOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return status.st_mode;
}

/// None leaves the permissions to the umask.
std::optional<mode_t> PermissionsFor(const std::string& path, FileAccess access) {
    switch (access) {
    case FileAccess::OwnerOnly: return OwnerReadsAndWrites;
    case FileAccess::Executable: return OwnerWritesOthersRead;
    case FileAccess::Usual: break;
    }
    const auto existing = ModeOf(path);
    return existing ? std::optional(*existing & PermissionBits) : std::nullopt;
}

/// In the same folder, because a rename cannot cross file systems, and short, because the name in
/// `path` may already be as long as a name can be.
std::string TemporaryNameBeside(const std::string& path) {
    static std::atomic<unsigned> counter;
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    return folder + ".vexel-" + std::to_string(getpid()) + '-' + std::to_string(counter++) + ".tmp";
}

bool WriteAll(const FileDescriptor& file, ByteView content) {
    while (!content.empty()) {
        const ssize_t written = write(file.Get(), content.data(), content.size());
        if (written > 0)
            content = content.subspan(written);
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

std::optional<Bytes> ReadWholeFile(const std::string& path) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    Bytes content;
    std::array<std::uint8_t, 1 << 16> chunk;
    while (const ssize_t count = read(file.Get(), chunk.data(), chunk.size())) {
        if (count > 0)
            content.insert(content.end(), chunk.begin(), chunk.begin() + count);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return content;
}

bool WriteFileSafely(const std::string& path, ByteView content, FileAccess access) {
    const std::string temporary = TemporaryNameBeside(path);
    const auto permissions = PermissionsFor(path, access);
    unlink(temporary.c_str()); // left behind by a killed process that had our id
    FileDescriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                             permissions.value_or(AnybodyReadsAndWrites)));
    if (!file)
        return false;

    // A file system without permissions refuses this, and that must not stop a save.
    if (permissions)
        fchmod(file.Get(), *permissions);
    const bool replaced = WriteAll(file, content) && fsync(file.Get()) == 0 && file.Close() &&
                          std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!replaced)
        unlink(temporary.c_str());
    return replaced;
}

bool PathExists(const std::string& path) {
    return ModeOf(path).has_value();
}

bool IsRegularFile(const std::string& path) {
    return S_ISREG(ModeOf(path).value_or(0));
}

bool IsDirectory(const std::string& path) {
    return S_ISDIR(ModeOf(path).value_or(0));
}

std::optional<std::vector<std::string>> ListFolder(const std::string& path) {
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(path.c_str()), closedir);
    if (!folder)
        return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(folder.get()))
        if (const std::string_view name = entry->d_name; name != "." && name != "..")
            names.emplace_back(name);
    return names;
}

bool MakeFolder(const std::string& path) {
    return mkdir(path.c_str(), OwnerWritesOthersRead) == 0;
}
