#pragma once

#include <deque>
#include <string>
#include <vector>

class ConsoleView;

struct ConsoleCommand {
    std::string Command;
    int ReturnStatus = 0;
    std::string ReturnValue; ///< the answer
};

/// The console's last lines, and a cursor that walks through them. The lines, but not their
/// answers, are kept in the preferences from one run to the next.
class ConsoleModel {
public:
    ConsoleModel();
    ~ConsoleModel();
    ConsoleModel(const ConsoleModel&) = delete;
    ConsoleModel& operator=(const ConsoleModel&) = delete;

    /// Tells it the history at once.
    void AddObserver(ConsoleView& observer);

    /// Puts the cursor past it.
    void AddCommand(ConsoleCommand command);
    /// Oldest first.
    const std::deque<ConsoleCommand>& GetPreviousCommands() const { return history; }

    int GetCurrentCommandIndex() const { return cursor; }
    /// From 0 to the number of entries; any other index does nothing.
    void SetCurrentCommandIndex(int index);
    /// An empty one past the newest.
    ConsoleCommand GetCurrentCommand() const;

private:
    int Count() const { return static_cast<int>(history.size()); }

    std::vector<ConsoleView*> observers;
    std::deque<ConsoleCommand> history;
    int cursor = 0;
};
