// Start-up and shut-down of the real program. An error message about the command line stands in
// front of whatever the first screen is, and gives each test something to see and to press.
#include "app/App.h"
#include "util/Files.h"

#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>

namespace {

using Shell = App;
using testing::HasSubstr;

const std::string NoSuchFile = "Could not open file";

// The runs share one preferences file. The second names no scale and must come up with the 2
// stored by the first. The third stores 3 but is shown at 1, since three times 629 by 424 exceeds
// the 1280 by 900 desktop; twice that size, 1258 by 848, still fits.
TEST_F(Shell, ScaleIsStoredAndClicksLandWhereTheyAreSeen) {
    const struct {
        const char* option;
        int scale;
        const char* stored;
    } runs[] = {{"scale:2", 2, "2"}, {"nohud", 2, "2"}, {"scale:3", 1, "3"}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.option);
        Start({"open", "missing.cms", run.option});
        EXPECT_EQ(desktop.Scale(), run.scale);
        desktop.Click(WaitFor("Dismiss"));
        WaitUntilGone("Dismiss");
        EXPECT_EQ(Quit(), 0);
        EXPECT_EQ(ReadPreferences()["Scale"].AsText(), run.stored);
    }
}

TEST_F(Shell, SaveThatCannotBeOpenedIsExplained) {
    ASSERT_TRUE(WriteFileSafely("empty", {}));
    ASSERT_TRUE(WriteFileSafely("damaged", AsBytes("This is no save at all.")));
    const char* runs[][3] = {{"open", "empty", "Could not read file"},
                             {"open", "damaged", "Could not open save file:"},
                             {"mlsave", "mlsave:letters", "Invalid save link"},
                             {"mlsave", "mlsave:12#unreachable", "Invalid save link"}};
    for (const auto& [option, value, message] : runs) {
        SCOPED_TRACE(value);
        Start({option, value});
        WaitFor(message);
        desktop.Xdotool({"key", "Return"});
        WaitUntilGone(message);
        EXPECT_EQ(Quit(), 0);
    }
}

TEST_F(Shell, CopiedTextReachesAnotherProgram) {
    Start({"open", "missing.cms"});
    desktop.Click(WaitFor(NoSuchFile));
    desktop.Xdotool({"key", "ctrl+c"});
    // Asked repeatedly, because the key press may not have been handled yet, and before Quit(),
    // because the program itself has to hand over the text.
    WaitUntil("the message is pasted", [] {
        ChildProcess xclip({"xclip", "-out", "-selection", "clipboard", "-target", "STRING"});
        return xclip.ExitStatus() == 0 && xclip.Output().starts_with(NoSuchFile);
    });
    EXPECT_EQ(Quit(), 0);
}

TEST_F(Shell, FilesGoWhereDdirSays) {
    MakeFolder("elsewhere");
    // The preferences move along, so that the run finds them in the new folder. The last check
    // shows that none were written in the old place.
    std::filesystem::rename("vexel.pref", "elsewhere/vexel.pref");
    Start({"ddir", "elsewhere", "proxy:127.0.0.1:1"});
    EXPECT_EQ(Quit(), 0);
    EXPECT_EQ(ReadPreferences("elsewhere/vexel.pref")["Proxy"].AsText(), "127.0.0.1:1");
    EXPECT_FALSE(PathExists("vexel.pref"));
}

TEST_F(Shell, QuitRequestClosesOneWindowUnlessFastQuitIsOn) {
    Start({"open", "missing.cms", "mlsave", "mlsave:"});
    WaitFor("Invalid save link");
    EXPECT_EQ(Quit(), 0);

    SetPreference("FastQuit", Json::FromBool(false));
    Start({"open", "missing.cms"});
    WaitFor(NoSuchFile);
    // SDL turns SIGTERM into a quit request. With FastQuit off it closes only the message in
    // front.
    program->Send(SIGTERM);
    WaitUntilGone(NoSuchFile);
    // Means something only after the message has gone, when the request has surely been handled.
    EXPECT_FALSE(program->HasEnded());
    EXPECT_EQ(Quit(), 0);
}

TEST_F(Shell, FatalSignalShowsItsNoticeUntilTheWindowIsClosed) {
    const struct {
        int signal;
        const char* scale;
        std::string message;
    } faults[] = {{SIGSEGV, "scale:1", "Memory read/write error"},
                  {SIGFPE, "scale:2", "Floating point exception"},
                  {SIGILL, "scale:1", "Program execution exception"},
                  {SIGABRT, "scale:1", "Unexpected program abort"}};
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.message);
        Start({fault.scale, "open", "missing.cms"});
        WaitFor(NoSuchFile);
        program->Send(fault.signal);
        // Positions are logical, so the line stands at the same height at scale 2 as at scale 1.
        EXPECT_EQ(WaitFor("Details: " + fault.message).Y, 126);
        EXPECT_EQ(Quit(), 255);
        // A normal quit stores the scale from the command line, as the first test shows; after a
        // fatal signal the preferences must not have gained it.
        EXPECT_FALSE(ReadPreferences().Find("Scale"));
    }
}

TEST_F(Shell, FailsWithoutADisplay) {
    // Started without Start(), since `env -u` has to take away the DISPLAY that the X server
    // object has set. The failed start must not store the kiosk option either.
    program.emplace(std::vector<std::string>{"env", "-u", "DISPLAY", ProgramPath(), "kiosk"});
    EXPECT_EQ(program->ExitStatus(), 1);
    EXPECT_THAT(program->Errors(), HasSubstr("Initializing SDL: "));
    EXPECT_FALSE(ReadPreferences().Find("Fullscreen"));
}

} // namespace
