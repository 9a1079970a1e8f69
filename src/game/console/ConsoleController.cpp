/*
 * Passes each entered line to the command interpreter and records the outcome in the history,
 * whose changes reach the view as notifications.
 */
#include "game/console/ConsoleController.h"

#include "game/CommandInterface.h"

ConsoleController::ConsoleController(CommandInterface& interpreter)
    : commandInterface(interpreter) {
    model.AddObserver(view);
}

void ConsoleController::RunCommand(std::string line) {
    if (line.empty()) {
        CloseConsole();
        return;
    }
    // The preview that "!load" opens belongs over the game, not over the console.
    if (line.starts_with("!load "))
        CloseConsole();
    const int status = commandInterface.RunCommand(line);
    // The error text is fetched after the run, so that it belongs to this line.
    model.AddCommand({std::move(line), status, commandInterface.LastErrorText()});
}

std::string ConsoleController::HighlightCommand(const std::string& line) {
    return commandInterface.HighlightCommand(line);
}

void ConsoleController::PreviousCommand() {
    // Neither step checks the ends of the history, since the model ignores an index out of range.
    model.SetCurrentCommandIndex(model.GetCurrentCommandIndex() - 1);
}

void ConsoleController::NextCommand() {
    model.SetCurrentCommandIndex(model.GetCurrentCommandIndex() + 1);
}

void ConsoleController::CloseConsole() {
    if (view.IsOnTop())
        Dismiss();
}
