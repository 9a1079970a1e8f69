#include "util/Process.h"

#include "util/Text.h"

#include <cerrno>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

std::optional<pid_t> Start(std::vector<std::string> command) {
    if (command.empty())
        return std::nullopt;
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1); // and the null that ends them
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        return std::nullopt;
    return child;
}

bool WaitForSuccess(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::optional<std::string> GetExecutablePath() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::nullopt : std::optional(path.string());
}

bool RunProgram(const std::vector<std::string>& command) {
    const auto child = Start(command);
    return child && WaitForSuccess(*child);
}

void OpenUri(const std::string& uri) {
    const std::string address = ToLower(uri);
    if (!address.starts_with("http://") && !address.starts_with("https://"))
        return;
    // The opener may live as long as the browser does; a thread of its own reaps it.
    if (const auto opener = Start({"xdg-open", uri}))
        std::thread(WaitForSuccess, *opener).detach();
}
