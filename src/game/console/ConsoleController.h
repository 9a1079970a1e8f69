#pragma once

#include "dialogs/ChildController.h"
#include "game/console/ConsoleModel.h"
#include "game/console/ConsoleView.h"

class CommandInterface;

/// The script console. The game screen keeps it, so the history and a half-typed line are still
/// there when it is shown again.
class ConsoleController final : public ChildController {
public:
    explicit ConsoleController(CommandInterface& interpreter);

    ConsoleView& GetView() override { return view; }

    /// An empty line closes the console.
    void RunCommand(std::string line);
    /// The line with colour escapes.
    std::string HighlightCommand(const std::string& line);
    void PreviousCommand();
    void NextCommand();
    /// Unless another window lies over it.
    void CloseConsole();

private:
    CommandInterface& commandInterface;
    ConsoleView view{*this};
    ConsoleModel model;
};
