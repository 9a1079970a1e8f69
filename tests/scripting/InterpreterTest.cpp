// The console's lines, "autorun.lua" and the watchdog.
#include "scripting/ScriptedGame.h"
#include "util/Files.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using LuaConsole = ScriptedGame;

TEST_F(LuaConsole, AnswersLines) {
    // The lines run in order in one interpreter and build on each other: x starts at 3, the loop
    // typed over three lines adds 1, 2 and 3, and x then answers 9. An unfinished statement
    // answers "..." and counts as not succeeding until "end" completes it.
    const struct {
        const char* line;
        const char* answer;
        bool succeeds = true;
    } dialogue[] = {
        {"1+1", "2"},
        {"x = 3", ""},
        {"return 1, nil, 'a', false", "1, nil, a, false"},
        {"print(5) print(6) return 7", "5; 6; 7"},
        {"for i = 1, 3 do", "...", false},
        {"x = x + i -- a comment ends with its line", "...", false},
        {"end", ""},
        {"x", "9"},
        {"x = = 1", "console:1: unexpected symbol near '='", false},
        {"print(1) error('%s')", "console:1: %s", false},
        {"sim.pmap(-1, 0)", "console:1: coordinates out of range (-1,0)", false},
        {"tml.el.dust.size", "console:1: Invalid property", false},
    };
    for (const auto& [line, answer, succeeds] : dialogue) {
        EXPECT_EQ(Interpreter().RunCommand(line) == 0, succeeds) << line;
        EXPECT_EQ(Interpreter().LastErrorText(), answer) << line;
    }
    EXPECT_THAT(Console("unpack({}, 1, 7990)"), testing::EndsWith("nil, nil"));
    // What the lines printed went into their answers, and so did their errors.
    EXPECT_THAT(Log(), testing::IsEmpty());
}

TEST_F(LuaConsole, ChangesOfElementsReachTheMenusOnceAsTheScriptReturns) {
    struct : GameModelObserver {
        void NotifyMenuListChanged(GameModel&) override { ++rebuilds; }
        int rebuilds = 0;
    } news;
    Model().AddObserver(news);
    // Counting starts here, so a notification sent while the observer was being added does not
    // matter.
    news.rebuilds = 0;
    Run(R"(for k = 1, 200 do elem.property(elem.DEFAULT_PT_WATR, "Description", "Wet " .. k) end
           tml.el.dust.menu = 0
           elem.element(elem.DEFAULT_PT_SAND, elem.element(elem.DEFAULT_PT_SAND)))");
    EXPECT_EQ(news.rebuilds, 1);
    EXPECT_EQ(Model().FindElementTool(PT_WATR)->GetDescription(), "Wet 200");
    EXPECT_FALSE(Model().FindTool("DEFAULT_PT_DUST"));
    EXPECT_EQ(Model().CurrentTool(LeftTool).GetIdentifier(), "");
}

using Autorun = ScriptedGame;

TEST_F(Autorun, RunsOnceAndLogsItsError) {
    ASSERT_TRUE(WriteFileSafely("autorun.lua", AsBytes("print('started')\nerror('broken')")));
    // Three frames with a single "started" in the log show that the file is not run again on later
    // frames.
    user.Frames(3);
    EXPECT_THAT(Log(), ElementsAre("started", "autorun.lua:2: broken"));
}

TEST_F(Autorun, FinalisersMayUseTheGameAsItEnds) {
    // The global keeps the proxy alive until the Lua state closes, so its finaliser runs during
    // Quit. The file is made last: an error in the calls before it would leave no file.
    Run(R"(last = newproxy(true)
           getmetatable(last).__gc = function()
               tml.element_func(print, 1)
               print(tml.create(50, 50))
               io.open("finalised", "w"):close()
           end)");
    Quit();
    EXPECT_TRUE(PathExists("finalised"));
}

struct EndlessLoop : ScriptedGame {
    static constexpr const char* Stopped = "Error: Script not responding";

    void SetUp() override {
        Start();
        // Moving the watchdog's clock back four seconds spares the test a real wait. The loop ends
        // by itself only once the global "done" is set.
        Run("function spin() user.waited(4) while not done do end end");
    }
    void PressStop() {
        // The handler has to be queued before the script runs, because the endless call does not
        // return until the prompt is answered.
        user.WhenBlocked([this] {
            EXPECT_TRUE(user.Shows("Script not responding"));
            user.Click("Stop");
        });
    }
};

// The variants wrap the loop in more Lua, in protected calls or in coroutines, none of which may
// swallow the stop.
TEST_F(EndlessLoop, StopRemovesJustThatFunctionHoweverItLoops) {
    const std::string inCoroutine = "coroutine.resume(coroutine.create(spin))";
    const std::string hooks[] = {
        "tml.register_step(spin)",
        "tml.register_step(function() spin() done = true end)",
        "tml.register_step(function() while true do pcall(spin) end end)",
        "tml.register_step(function() while true do " + inCoroutine + " end end)",
        "tml.element_func(spin, 1)",
        "tml.graphics_func(spin, 1)",
    };
    for (const std::string& hook : hooks) {
        SCOPED_TRACE(hook);
        // Another start for each hook, so that those of the round before do not run along.
        SetUp();
        Put(PT_DUST, {50, 50});
        Put(PT_DUST, {60, 50});
        Run(hook + " steps = 0 tml.register_step(function() steps = steps + 1 end)");
        PressStop();
        user.Frames(3);
        // One message after three frames means the stopped function was not called again, though
        // there are two dust particles to call it for.
        EXPECT_THAT(Log(), ElementsAre(Stopped));
        // The counting step ran in all three frames, so it outlived the stop, and "done" is still
        // nil because the second hook was cut off before its assignment.
        EXPECT_EQ(Console("steps, done"), "3, nil");
    }
}

TEST_F(EndlessLoop, CancelLetsItGoOn) {
    user.WhenBlocked([this] {
        // This runs while spin is still waiting on the prompt; once cancelled, the loop sees
        // "done" and returns.
        Run("done = true");
        user.Click("Cancel");
    });
    EXPECT_EQ(Console("spin() return 'finished'"), "finished");
}

TEST_F(EndlessLoop, QuittingStopsIt) {
    user.WhenBlocked([this] { user.manager.Stop(); });
    EXPECT_THAT(Console("spin()"), HasSubstr(Stopped));
}

} // namespace
