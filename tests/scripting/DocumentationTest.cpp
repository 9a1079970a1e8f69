// Runs the examples of docs/scripting.md, each in a game of its own.
#include "scripting/ScriptedGame.h"
#include "util/Files.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

/// The fenced blocks of one language.
std::vector<std::string> Examples(const std::string& language) {
    const Bytes file = ReadWholeFile(VEXEL_SOURCE_FOLDER "/docs/scripting.md").value();
    const std::string_view text = AsText(file);
    const std::string fence = "```" + language + "\n";
    std::vector<std::string> blocks;
    // The search resumes at the start of the block just copied; its closing fence has no language,
    // so it cannot match as an opening one. An unclosed block runs to the end of the text, since
    // substr clamps the length.
    for (std::size_t at = text.find(fence); at != text.npos; at = text.find(fence, at)) {
        at += fence.size();
        blocks.emplace_back(text.substr(at, text.find("```", at) - at));
    }
    // Without this, a renamed language or a changed fence would let the tests pass with nothing
    // run.
    EXPECT_FALSE(blocks.empty());
    return blocks;
}

using Documentation = ScriptedGame;

TEST_F(Documentation, ScriptsRunWithoutErrors) {
    for (const std::string& example : Examples("lua")) {
        SCOPED_TRACE(example);
        Start();
        // That leaves the log to errors.
        Run("print = function() end tml.log = print");
        Run(example);
        user.Frames(2);
        EXPECT_THAT(Log(), testing::IsEmpty());
    }
}

// The transcript is rebuilt from the example's own prompt lines and the real answers, then
// compared whole. An empty answer adds no line, so the example must show none there either.
TEST_F(Documentation, TheConsoleAnswersAsShown) {
    for (const std::string& example : Examples("console")) {
        Start();
        std::string transcript;
        std::istringstream lines(example);
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with("> "))
                continue;
            const std::string answer = Console(line.substr(2));
            transcript += line + "\n" + (answer.empty() ? "" : answer + "\n");
        }
        EXPECT_EQ(transcript, example);
    }
}

} // namespace
