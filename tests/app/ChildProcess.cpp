/*
 * Starts a program with fork and exec, sends what it writes to two files in the working directory,
 * and polls for its end. HasEnded() collects the child once and keeps the result in `status`.
 * Send(), ExitStatus() and the destructor all go through it, so no signal goes to an id that was
 * already collected and may belong to another process.
 */
#include "app/ChildProcess.h"

#include "util/Files.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

constexpr int SignalledBase = 128;
constexpr int CouldNotStart = 127;

std::string NextLogName() {
    // A number for each child keeps the files of several children apart.
    static int count = 0;
    return ".process-" + std::to_string(count++);
}

void Redirect(int stream, const char* path) {
    // O_CLOEXEC closes the opened descriptor at exec; the copy made by dup2 does not inherit the
    // flag and stays open.
    dup2(open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), stream);
}

std::string ReadText(const std::string& path) {
    return std::string(AsText(ReadWholeFile(path).value_or(Bytes())));
}

} // namespace

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 60s;
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

ChildProcess::ChildProcess(std::vector<std::string> command) : logName(NextLogName()) {
    std::vector<char*> words;
    words.reserve(command.size() + 1); // and the null that ends them
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);
    const std::string output = logName + ".out";
    const std::string errors = logName + ".err";

    id = fork();
    if (id < 0)
        throw std::system_error(errno, std::generic_category(), command[0]);
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL); // in case the test crashes
        Redirect(STDOUT_FILENO, output.c_str());
        Redirect(STDERR_FILENO, errors.c_str());
        execvp(words[0], words.data());
        // Not exit(), which would run the handlers and flush the buffers copied from the test
        // process.
        _exit(CouldNotStart);
    }
}

ChildProcess::~ChildProcess() {
    Send(SIGKILL);
    ExitStatus();
}

void ChildProcess::Send(int signal) {
    if (!HasEnded())
        kill(id, signal);
}

bool ChildProcess::HasEnded() {
    // With WNOHANG, waitpid returns 0 while the child runs. A child can be collected only once, so
    // a known status skips the call. Death by SIGKILL, signal 9, gives 137.
    if (int state; !status && waitpid(id, &state, WNOHANG) == id)
        status = WIFEXITED(state) ? WEXITSTATUS(state) : SignalledBase + WTERMSIG(state);
    return status.has_value();
}

int ChildProcess::ExitStatus() {
    return Eventually([this] { return HasEnded(); }) ? *status : -1;
}

std::string ChildProcess::Output() const {
    return ReadText(logName + ".out");
}

std::string ChildProcess::Errors() const {
    return ReadText(logName + ".err");
}
