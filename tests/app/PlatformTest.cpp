// The platform layer inside the test's own process, against a real X server.
#include "app/XServer.h"
#include "client/Client.h"
#include "platform/FatalErrorScreen.h"
#include "platform/FramePacer.h"
#include "platform/MainLoop.h"
#include "platform/StartUp.h"
#include "support/TemporaryFolder.h"
#include "util/Text.h"

#include <gmock/gmock.h>
#include <thread>

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// The first word is the program's own name, so "kiosk" there sets nothing. A word that takes a
// value swallows the next one: after "open", "kiosk" is a file name and not a switch. With no
// value left, or an empty one as in "proxy:", the option stays unset. In the fourth row the words
// after the link are ignored, "ddir" among them.
TEST(CommandLine, WordsAreReadInOrder) {
    const struct {
        std::vector<const char*> words;
        Arguments expected;
    } cases[] = {
        {{"kiosk", "scripts2", "proxy:", "open"}, {}},
        {{"vexel", "kioskmode", "scale:x", "proxy:a:1"},
         {.scale = "x", .proxy = "a:1", .kiosk = true}},
        {{"vexel", "open", "kiosk", "ddir", "d", "scale:2"},
         {.scale = "2", .open = "kiosk", .ddir = "d"}},
        {{"vexel", "mlsave", "mlsave:1", "ddir", "d"}, {.mlsave = "mlsave:1"}},
        {{"vexel", "mlsave"}, {}},
    };
    for (const auto& [words, expected] : cases)
        EXPECT_EQ(ParseArguments(words), expected) << testing::PrintToString(words);
}

// The same client goes into each call and carries the choice over: no option repeats the last
// proxy, while "false" clears it for later calls too.
TEST(CommandLine, ProxyIsRememberedUntilSwitchedOff) {
    const TemporaryFolder folder;
    Client client;
    EXPECT_EQ(ChooseProxy({.proxy = "cache:3128"}, client), "cache:3128");
    EXPECT_EQ(ChooseProxy({}, client), "cache:3128");
    EXPECT_EQ(ChooseProxy({.proxy = "false"}, client), "");
    EXPECT_EQ(ChooseProxy({}, client), "");
}

// At 50 frames a second a frame has 20 ms, so work of 5 leaves a rest of 15. A frame of 30 would
// leave none if it counted alone; the expected rest of 10 fits an average that moves a fifth of
// the way from 5 to 30. Work far beyond the 20 ms has to give 0, not a negative number wrapped
// round.
TEST(FramePacer, OneSlowFrameBarelyChangesThePace) {
    FramePacer pacer;
    for (int frame = 0; frame < 500; ++frame) {
        pacer.NoteWork(5);
        pacer.NoteFrame(5 + pacer.RestFor(50));
    }
    EXPECT_NEAR(pacer.FrameRate(), 50, 0.1);
    pacer.NoteWork(30);
    EXPECT_EQ(pacer.RestFor(50), 10u);
    pacer.NoteWork(1000);
    EXPECT_EQ(pacer.RestFor(50), 0u);
}

// The first character, 'x', is copied into every frame, so the condition never turns false. Each
// level takes at least 1024 bytes. The volatile reads, and the addition after the call returns,
// keep the compiler from turning the recursion into a loop that needs no stack.
int RecurseWithoutEnd(const volatile char* caller) {
    const volatile char frame[1024] = {*caller};
    return frame[0] ? RecurseWithoutEnd(frame) + frame[1] : 0;
}

TEST(FatalErrorScreen, ComesUpForAFullStackAndForAnotherThread) {
    // Runs inside EXPECT_EXIT, thus in a child process: the environment, the raised signal and the
    // fault do not touch the other tests.
    const auto suffer = [](void (*fault)()) {
        setenv("SDL_VIDEODRIVER", "dummy", true);
        const auto window = SdlWindow::Open({});
        Graphics screen;
        const FatalErrorScreen notice(*window, screen, "host");
        std::raise(SIGTERM); // waits in the queue, and closes the notice
        fault();
    };
    EXPECT_EXIT(suffer([] { std::exit(RecurseWithoutEnd("x")); }), testing::ExitedWithCode(255),
                "");
    EXPECT_EXIT(suffer([] { std::thread(std::abort).join(); }), testing::ExitedWithCode(255), "");
}

/// Writes down the input it gets, and closes itself once `isDone`.
class Recorder : public ui::Window {
public:
    // The last pixel of the canvas, which is why the scale test can look for the mark with
    // Pixels().back().
    static constexpr ui::Point Marked{WindowWidth - 1, WindowHeight - 1};
    static constexpr Pixel Mark = 0x123456;

    Recorder() : Window({}, {WindowWidth, WindowHeight}) {}

    std::vector<std::string> input;
    std::function<bool()> isDone;

private:
    void HandleUpdate(float) override {
        if (isDone())
            Close();
    }
    void HandlePaint(Graphics& g) override { g.At(Marked.X, Marked.Y) = Mark; }
    void HandleMouseDown(ui::Point at, int button) override { Note("down", at, button); }
    void HandleMouseUp(ui::Point at, int button) override { Note("up", at, button); }
    void HandleWheel(ui::Point at, int delta) override { Note("wheel", at, delta); }
    // Only letters are noted. The modifier keys that xdotool presses along with them would
    // otherwise add entries of their own.
    void HandleKeyDown(const ui::KeyEvent& key) override {
        if (key.key >= 'a' && key.key <= 'z')
            input.push_back(Format("%c types %d%s%s%s", key.key, key.character,
                                   key.shift ? " shift" : "", key.ctrl ? " ctrl" : "",
                                   key.alt ? " alt" : ""));
    }
    void Note(const char* event, ui::Point at, int number) {
        input.push_back(Format("%s %d at %d,%d", event, number, at.X, at.Y));
    }
};

class Platform : public testing::Test {
protected:
    /// In a nested loop, as a blocking prompt runs.
    void RunUntil(std::function<bool()> condition) {
        // Set before the window is shown, because HandleUpdate() calls `isDone` without a check,
        // and an empty std::function throws.
        recorder.isDone = std::move(condition);
        recorder.Show();
        manager.WaitUntilClosed(recorder);
    }

    /// What another program gets when it asks for the clipboard in that form; none for a refusal.
    std::optional<std::string> PasteElsewhere(const std::string& target) {
        // Under X the owner of the clipboard answers each request itself. The loop must therefore
        // turn until xclip has ended; going straight to ExitStatus() would block the very process
        // that has to answer.
        ChildProcess xclip({"xclip", "-out", "-selection", "clipboard", "-target", target});
        RunUntil([&] { return xclip.HasEnded(); });
        return xclip.ExitStatus() == 0 ? std::optional(xclip.Output()) : std::nullopt;
    }

    // The order matters: the server sets DISPLAY before SDL opens its window, and destruction in
    // reverse closes the window while the server still runs.
    TemporaryFolder folder;
    XServer desktop;
    Client client;
    ui::WindowManager& manager = ui::WindowManager::Instance();
    std::unique_ptr<SdlWindow> window = SdlWindow::Open({});
    MainLoop loop{*window, client};
    Recorder recorder;
};

TEST_F(Platform, PictureAndInputFollowAChangeOfScale) {
    EXPECT_EQ(manager.GetMaximumSize(), XServer::Size);
    for (const int scale : {2, 1}) {
        manager.SetScale(scale);
        // Waits until the new scale shows in both the window's size and its picture, so that no
        // input is sent in the middle of the change.
        RunUntil([&] {
            const auto screen = desktop.Screen();
            return desktop.Scale() == scale && screen && screen->Pixels().back() == Recorder::Mark;
        });

        recorder.input.clear();
        desktop.MoveTo(Recorder::Marked);
        desktop.Xdotool({"click", "4", "click", "5", "click", "3"});
        desktop.Xdotool({"key", "shift+a", "ctrl+b", "alt+c"});
        // Seven entries: two turns of the wheel, button 3 down and up, and three letters. At scale
        // 2 the pointer stands 1257, 847 from the window's corner, which must come back as 628,
        // 423.
        RunUntil([&] { return recorder.input.size() >= 7; });
        EXPECT_THAT(recorder.input,
                    ElementsAre("wheel 1 at 628,423", "wheel -1 at 628,423", "down 3 at 628,423",
                                "up 3 at 628,423", "a types 65 shift", "b types 2 ctrl",
                                "c types 99 alt"));
    }
}

TEST_F(Platform, ClipboardIsServedUntilAnotherProgramCopies) {
    const ui::Desktop& hooks = manager.GetDesktop();
    EXPECT_EQ(hooks.getClipboardText(), "");
    hooks.setClipboardText("riduva");
    EXPECT_EQ(hooks.getClipboardText(), "riduva");
    EXPECT_EQ(PasteElsewhere("TARGETS"), "TARGETS\nSTRING\n");
    // The answer includes the closing null, which the `s` literal keeps in the comparison.
    EXPECT_EQ(PasteElsewhere("STRING"), "riduva\0"s);
    EXPECT_EQ(PasteElsewhere("image/png"), std::nullopt);

    // With -quiet xclip stays in the foreground and owns the clipboard, here with the empty text
    // of /dev/null. Its destructor ends it.
    const ChildProcess copier({"xclip", "-quiet", "-selection", "clipboard", "/dev/null"});
    RunUntil([&] { return hooks.getClipboardText().empty(); });
}

TEST_F(Platform, SurvivesAProgramThatAsksForTheClipboardAndLeaves) {
    manager.GetDesktop().setClipboardText("riduva");
    // The answer goes to a window that no longer exists, which is an X error, and Xlib's default
    // handler ends the process on one. The paste that follows shows that the loop still serves.
    desktop.AskForClipboardAndLeave();
    EXPECT_EQ(PasteElsewhere("STRING"), "riduva\0"s);
}

} // namespace
