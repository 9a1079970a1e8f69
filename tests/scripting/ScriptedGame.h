#pragma once

#include "support/game/GameScreen.h"

/// The game screen with its interpreter. Scripts also have the checks of checks.lua, and the table
/// `user` through which they work the screen.
class ScriptedGame : public GameScreen {
protected:
    ScriptedGame();

    /// Runs a chunk as a script file would be run. An error in it fails the test.
    void Run(const std::string& code);
    /// The same for a file, named from tests/scripting.
    void RunFile(const std::string& name);
    /// The console's answer to a line.
    std::string Console(const std::string& line);
    /// Oldest first.
    std::vector<std::string> Log();

    static CommandInterface& Interpreter();
};
