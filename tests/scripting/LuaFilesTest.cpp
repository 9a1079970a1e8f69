// Runs the cases of every file in lua/.
#include "scripting/ScriptedGame.h"
#include "util/Files.h"

#include <algorithm>

namespace {

std::vector<std::string> FileStems() {
    std::vector<std::string> stems;
    const auto names = ListFolder(VEXEL_SOURCE_FOLDER "/tests/scripting/lua");
    for (const std::string& name : names.value()) {
        if (name.ends_with(".lua"))
            stems.push_back(name.substr(0, name.rfind('.')));
    }
    std::ranges::sort(stems);
    return stems;
}

/// A game outside any test's own fixture, so that each case has its own folder and preferences.
struct FreshGame : ScriptedGame {
    explicit FreshGame(const std::string& file) {
        Start();
        RunFile(file);
    }
    int CaseCount() { return std::stoi(Console("#cases")); }
    void RunCase(int number) {
        const std::string entry = "cases[" + std::to_string(number) + "]";
        SCOPED_TRACE(Console(entry + ".name"));
        Run(entry + ".body()");
    }
    void TestBody() override {}
};

using LuaFile = testing::TestWithParam<std::string>;

TEST_P(LuaFile, Passes) {
    for (int number = 1, cases = 1; number <= cases; ++number) {
        FreshGame game("lua/" + GetParam() + ".lua");
        cases = game.CaseCount();
        game.RunCase(number);
    }
}

INSTANTIATE_TEST_SUITE_P(Api, LuaFile, testing::ValuesIn(FileStems()),
                         [](const auto& file) { return file.param; });

} // namespace
