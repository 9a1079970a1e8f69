// The Client's operations on local files. They touch none of its state.
#include "client/Client.h"

#include "util/Files.h"
#include "util/Text.h"

#include <unistd.h>

std::vector<std::string> Client::FindFilesByExtension(std::string folder, std::string_view search,
                                                      std::string_view extension) {
    constexpr std::size_t ShortestName = 5; // one letter, a dot and three more
    if (!folder.ends_with('/') && !folder.ends_with('\\'))
        folder += '/';

    const std::string wanted = ToUpper(search);
    std::vector<std::string> paths;
    for (const std::string& name : ListFolder(folder).value_or(std::vector<std::string>())) {
        const std::string path = folder + name;
        if (name.size() < ShortestName || !path.ends_with(extension))
            continue;
        const std::string stem = ToUpper(path.substr(0, path.size() - extension.size()));
        if (stem.find(wanted) != std::string::npos)
            paths.push_back(path);
    }
    return paths;
}

Bytes Client::LoadFile(const std::string& path) {
    return ReadWholeFile(path).value_or(Bytes());
}

int Client::WriteFile(ByteView content, const std::string& path) {
    return WriteFileSafely(path, content) ? 0 : 1;
}

bool Client::PathExists(const std::string& path) {
    return access(path.c_str(), R_OK) == 0;
}

int Client::CreateFolder(const std::string& path) {
    return MakeFolder(path) ? 0 : 1;
}
