/*
 * Holds a bounded history, oldest line first, which is read from the preferences at construction
 * and written back at destruction.
 */
#include "game/console/ConsoleModel.h"

#include "client/Client.h"
#include "game/console/ConsoleView.h"

namespace {

constexpr std::string_view HistoryPreference = "Console.History";
constexpr int LongestHistory = 25;

} // namespace

ConsoleModel::ConsoleModel() {
    // Going through `AddCommand` applies the length limit and leaves the cursor past the newest
    // line.
    for (std::string& line : Client::Instance().ReadPrefStringList(HistoryPreference))
        AddCommand({std::move(line), 0, ""});
}

ConsoleModel::~ConsoleModel() {
    std::vector<std::string> lines;
    lines.reserve(history.size());
    // Moving the lines out empties the entries, which is fine only because the history is about to
    // be destroyed.
    for (ConsoleCommand& entry : history)
        lines.push_back(std::move(entry.Command));
    Client::Instance().StorePref(HistoryPreference, lines);
}

void ConsoleModel::AddObserver(ConsoleView& observer) {
    observers.push_back(&observer);
    observer.NotifyPreviousCommandsChanged(*this);
}

void ConsoleModel::AddCommand(ConsoleCommand command) {
    history.push_back(std::move(command));
    // A 26th line pushes out the oldest, and the cursor becomes 25, one past the newest.
    if (Count() > LongestHistory)
        history.pop_front();
    cursor = Count();
    for (ConsoleView* observer : observers)
        observer->NotifyPreviousCommandsChanged(*this);
}

void ConsoleModel::SetCurrentCommandIndex(int index) {
    // An index equal to the count is allowed: it is the blank line after the newest.
    if (index < 0 || index > Count())
        return;
    cursor = index;
    for (ConsoleView* observer : observers)
        observer->NotifyCurrentCommandChanged(*this);
}

ConsoleCommand ConsoleModel::GetCurrentCommand() const {
    return cursor < Count() ? history[cursor] : ConsoleCommand{};
}
