#pragma once

#include "game/CommandInterface.h"
#include "scripting/CommandValue.h"

#include <deque>

/// The console's own language, for lines that begin with "!": a command word followed by its
/// arguments, any of which may be another command.
class TMLScriptInterface final : public CommandInterface {
public:
    using CommandInterface::CommandInterface;

    /// Takes the line without its "!", and gives 0 whatever the answer is.
    int RunCommand(const std::string& line) override;
    std::string HighlightCommand(const std::string& line) override;

private:
    /// What is left of a line.
    struct Words {
        std::deque<std::string> queue;
        int nesting = 0; ///< commands that are waiting for an argument
    };
    using Command = CommandValue (TMLScriptInterface::*)(Words&);

    /// Null for any other word.
    static Command FindCommand(std::string_view word);
    static CommandValue::Kind ClassifyWord(std::string_view word);
    CommandValue EvaluateNext(Words& words);

    CommandValue CommandSet(Words& words);
    CommandValue CommandCreate(Words& words);
    CommandValue CommandDelete(Words& words);
    CommandValue CommandLoad(Words& words);
    CommandValue CommandReset(Words& words);
    CommandValue CommandBubble(Words& words);
    CommandValue CommandQuit(Words& words);

    int ValueToAssign(const CommandValue& value) const;
    /// Gives the number of particles written.
    int SetSelected(const CommandValue& selector, const FieldDescriptor& field, int value);
};
