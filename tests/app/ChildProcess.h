#pragma once

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

/// Asks again and again, for much longer than even a busy machine needs. False if it never held.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// A program that a test has started in the working directory. It does not outlive this object.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void Send(int signal);
    bool HasEnded();
    /// Waits for its end. As in a shell, death by a signal is 128 and its number; -1 if it goes on.
    int ExitStatus();

    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    std::string logName;
    pid_t id = 0;
    std::optional<int> status;
};
