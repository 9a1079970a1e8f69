// The console screen, and the script functions that need a player or the save server.
#include "client/http/Http.h"
#include "dialogs/Prompts.h"
#include "interface/Textbox.h"
#include "scripting/ScriptedGame.h"
#include "support/server/StandInServer.h"
#include "util/Files.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct ConsoleScreen : ScriptedGame {
    void SetUp() override {
        Start();
        user.Press(ui::key::F1);
        user.Press('`');
    }
    void Enter(const std::string& line) {
        user.Type(line);
        user.Press(ui::key::Return);
    }
    std::string Line() { return user.All<ui::Textbox>().at(0)->GetText(); }

    /// Whether the start of the input line shows anything but grey and white.
    bool LineHasColour() {
        constexpr int LineTop = 135, LineBottom = 150, LookedAtWidth = 100;
        // Grey and white have equal red and blue, so comparing these two channels is enough; a
        // text colour has to differ in them to be noticed.
        for (int y = LineTop; y < LineBottom; ++y)
            for (int x = 0; x < LookedAtWidth; ++x)
                if (const Rgba seen = Rgba::FromPixel(user.PixelAt({x, y})); seen.R != seen.B)
                    return true;
        return false;
    }
};

TEST_F(ConsoleScreen, ShowsAnswersBesideTheirLinesAndColoursCommands) {
    Enter("print(5) return 7");
    Enter("!create wood 300,200");
    EXPECT_EQ(TypeAt({300, 200}), PT_WOOD);
    // The shared height of 102 puts the answer on its line's row, with answers starting at column
    // 314.
    EXPECT_EQ(user.Find("print(5) return 7").Position, (ui::Point{0, 102}));
    EXPECT_EQ(user.Find("5; 7").Position, (ui::Point{314, 102}));
    // Entering a line empties the input, so nothing coloured is left there.
    EXPECT_FALSE(LineHasColour());

    user.Type("!set temp wood 400");
    user.Screenshot("console");
    EXPECT_TRUE(LineHasColour());
    // Up replaces the typed command with the last one entered, also a command and so coloured; the
    // next Up reaches the plain Lua line.
    user.Press(ui::key::Up);
    EXPECT_TRUE(LineHasColour());
    user.Press(ui::key::Up);
    EXPECT_FALSE(LineHasColour());
}

TEST_F(ConsoleScreen, ArrowsWalkTheHistory) {
    for (const char* line : {"1", "2", "3"})
        Enter(line);
    std::string seen;
    // Up gives 3, 2, 1 and stays at the oldest line; Down gives 2, 3, then an empty input twice,
    // which are the bare commas at the end.
    for (const int key : {ui::key::Up, ui::key::Down})
        for (int press = 0; press < 4; ++press) {
            user.Press(key);
            seen += Line() + ",";
        }
    EXPECT_EQ(seen, "3,2,1,1,2,3,,,");
}

TEST_F(ConsoleScreen, KeepsTheLastLinesForTheNextRun) {
    for (int number = 1; number <= 26; ++number)
        Enter(std::to_string(number));
    // Starting again within the same fixture stands for the next run, with the same preferences.
    SetUp();
    // The newest lines come first, and eight fit on the screen.
    EXPECT_THAT(user.Texts(), ElementsAre("26", "25", "24", "23", "22", "21", "20", "19"));
    // Thirty presses are more than there are lines, so the walk ends at the oldest one kept: 26
    // down to 2 makes 25 lines, and "1" has been dropped.
    for (int press = 0; press < 30; ++press)
        user.Press(ui::key::Up);
    EXPECT_EQ(Line(), "2");
}

TEST_F(ConsoleScreen, ClosesAndComesBackAsItWas) {
    // Entering an empty line closes the console.
    Enter("");
    EXPECT_TRUE(View().IsOnTop());
    user.Press('`');
    // The same key with Shift types its character instead of closing the console; the "~" then
    // marks the unfinished input that must survive both ways of closing.
    user.manager.KeyDown({.key = '`', .character = '~', .shift = true});
    for (const int key : {ui::key::Escape, int{'`'}}) {
        user.Press(key);
        EXPECT_TRUE(View().IsOnTop());
        user.Press('`');
        EXPECT_THAT(user.Texts(), ElementsAre("~"));
    }

    user.Press(ui::key::Backspace);
    // This command closes the console as it runs, yet its line must be in the history when the
    // console is opened again.
    Enter("!load nothing");
    EXPECT_TRUE(View().IsOnTop());
    user.Press('`');
    EXPECT_TRUE(user.Shows("!load nothing"));
}

using ScriptDialogs = ScriptedGame;

TEST_F(ScriptDialogs, WaitForThePlayerExceptForMessages) {
    for (const int key : {ui::key::Return, ui::key::Escape}) {
        user.WhenBlocked([this, key] {
            EXPECT_TRUE(user.Shows("Enter some text:"));
            user.Type("da");
            user.Press(key);
        });
        // Typing appends to the given text: "A" and "da" make "Ada". Escape gives an empty answer
        // rather than the text typed so far.
        EXPECT_EQ(Console("tml.input(nil, nil, 'A')"), key == ui::key::Return ? "Ada" : "");
    }
    // One handler serves both calls, since only the error waits; the message is still open after
    // the script has returned.
    user.WhenBlocked([this] {
        EXPECT_TRUE(user.Top<ErrorMessage>() && user.Shows("Oh dear"));
        user.Press(ui::key::Return);
    });
    Run("tml.throw_error('Oh dear') tml.message_box('Hello')");
    EXPECT_TRUE(user.Top<InformationMessage>() && user.Shows("Hello"));
}

TEST_F(ScriptDialogs, StopDropsAWindowsEndlessCallback) {
    Run(R"(local window = Window()
           window:onDraw(function() user.waited(4) while true do end end)
           ui.showWindow(window))");
    user.WhenBlocked([this] { user.Click("Stop"); });
    user.Frames(3);
    // A single error after three frames shows that the callback was dropped, not stopped anew in
    // each frame.
    EXPECT_THAT(Log(), ElementsAre("Error: Script not responding"));
}

TEST_F(ScriptDialogs, MayStillBeOpenAndInUseAsTheGameEnds) {
    // The finaliser holds the label and runs as the Lua state closes, while a window with a focus
    // callback is still open. The folder is made last and its name needs the label's text, so it
    // appears only if every call before it worked.
    Run(R"(local label, window = Label(), Window()
           last = newproxy(true)
           getmetatable(last).__gc = function()
               ui.addComponent(label)
               ui.showWindow(Window())
               tml.set_console(1)
               fs.makeDirectory(label:text() .. "finalised")
           end
           window:addComponent(Button())
           window:onFocus(print)
           ui.showWindow(window)
           tml.set_console(1))");
    Quit();
    EXPECT_TRUE(PathExists("finalised"));
    // The window that the finaliser opened must not stay behind either.
    EXPECT_EQ(user.manager.GetWindow(), nullptr);
}

TEST_F(ScriptDialogs, KnowTheWindowAndThePlayer) {
    // The second argument turns fullscreen on and, left out, turns it off; a scale of 3 ends up as
    // 1 here.
    Run("tml.setwindowsize(3, 1)");
    EXPECT_TRUE(user.manager.GetScale() == 1 && user.manager.GetFullscreen());
    Run("tml.setwindowsize(2)");
    EXPECT_TRUE(user.manager.GetScale() == 2 && !user.manager.GetFullscreen());
    Run("tml.setwindowsize()");

    Model().SetSession({7, "ada"});
    EXPECT_EQ(Console("tml.get_name()"), "ada");
}

struct GetScript : ScriptedGame {
    GetScript() {
        client.StorePref("SaveServerHost", server.Host());
        // Ten minutes, so that a slow test machine is not taken for a stalled connection.
        HttpStartUp({.stallMilliseconds = 600'000});
        // The zero is appended as a character because a literal would end at it. What follows it
        // must not reach the stored file.
        server.State()->scripts["a b/c"] = std::string("runs = runs + 1 error()") + '\0' + "junk";
    }

    /// The console's answer, once the player has clicked these buttons of the prompts.
    std::string Fetch(const std::string& arguments, std::initializer_list<const char*> buttons) {
        // One handler for each prompt, in the order in which the prompts appear.
        for (const char* button : buttons)
            user.WhenBlocked([this, button] { user.Click(button); });
        return Console("tml.getscript(" + arguments + ")");
    }
    static std::string Stored() { return std::string(AsText(ReadWholeFile(Path).value())); }

    static constexpr const char* Path = "Lua/a b_c.lua";
    StandInServer server;
};

TEST_F(GetScript, InstallsOverwritesAndRunsOnlyWithConsent) {
    Run("runs = 0");
    // Refusing the first prompt must come before any request to the server.
    EXPECT_EQ(Fetch("'a b', 'c', 1", {"Cancel"}), "");
    EXPECT_TRUE(server.Calls().empty());
    EXPECT_EQ(Fetch("'a b', 'c', 1", {"Install", "Cancel"}), "");
    EXPECT_EQ(Stored(), "runs = runs + 1 error()");
    // The file exists by now, hence the extra prompt. The script adds 1 to "runs" and then fails
    // with no message, which leaves the answer empty.
    EXPECT_EQ(Fetch("'a b', 'c', 1", {"Install", "Overwrite", "Run"}), "");

    server.State()->scripts["a b/c"] = "runs = 9";
    // Here Cancel refuses the overwriting, so the old script stays.
    EXPECT_EQ(Fetch("'a b', 'c', 1", {"Install", "Cancel"}), "");
    EXPECT_NE(Stored(), "runs = 9");
    // Without the third argument there is no prompt to run the script, so "runs" remains 1 instead
    // of 9.
    EXPECT_EQ(Fetch("'a b', 'c'", {"Install", "Overwrite"}), "");
    EXPECT_EQ(Stored(), "runs = 9");
    EXPECT_EQ(Console("runs"), "1");
}

TEST_F(GetScript, ReportsWhatWentWrong) {
    EXPECT_THAT(Fetch("'a'", {}), HasSubstr("Script Author or ID not given"));
    // No buttons are given, as such names are refused before any prompt: they could lead out of
    // the script folder.
    for (const char* names : {"'a/', 'c'", "'a', '..'", R"('a', 'c\\')"})
        EXPECT_THAT(Fetch(names, {}), HasSubstr("not a plain name"));

    server.State()->scripts["a/empty"] = "";
    EXPECT_THAT(Fetch("'a', 'empty'", {"Install"}), HasSubstr("Server did not return data."));
    EXPECT_NE(Fetch("'a', 'missing'", {"Install"}), "");
    // Failed downloads must not leave even the folder behind.
    EXPECT_FALSE(PathExists("Lua"));

    // A plain file in the folder's place makes the write fail.
    ASSERT_TRUE(WriteFileSafely("Lua", {}));
    EXPECT_THAT(Fetch("'a b', 'c', 1", {"Install"}), HasSubstr("Unable to write to file"));
}

} // namespace
