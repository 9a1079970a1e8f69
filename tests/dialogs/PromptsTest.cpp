/*
 * Drives the message windows and prompts through simulated clicks, keys and frames on an otherwise
 * empty screen. A test opens a window, answers it through the driver, and takes the empty screen
 * being on top again as proof that all has closed. Blocking forms do not return until answered, so
 * their answer is queued with WhenBlocked beforehand and runs while they wait.
 */
#include "dialogs/Prompts.h"

#include "dialogs/ChildController.h"
#include "interface/ScrollPanel.h"
#include "support/interface/OnEmptyScreen.h"

namespace {

using testing::ElementsAre;
using ui::Point;
using PromptsTest = OnEmptyScreen;

TEST_F(PromptsTest, TheirHeightFollowsTheMessage) {
    const auto& confirm = ui::Open<ConfirmPrompt>("Title", "One line", nullptr);
    EXPECT_EQ(confirm.Size, (Point{250, 59}));
    EXPECT_EQ(confirm.Position, (Point{189, 182}));
    EXPECT_EQ(ui::Open<ConfirmPrompt>("", "One line", "Yes", nullptr).Size, (Point{250, 74}));
    EXPECT_EQ(ui::Open<ErrorMessage>("", "").Size, (Point{200, 59}));
    // The second line adds 12 to the height, from 59 to 71.
    EXPECT_EQ(ui::Open<ErrorMessage>("", "Two\nlines").Size, (Point{200, 71}));
    EXPECT_EQ(ui::Open<TextPrompt>("", "One", "", "", false, nullptr).Size, (Point{200, 81}));
    EXPECT_EQ(ui::Open<TextPrompt>("", "One", "", "", true, nullptr).Size, (Point{300, 126}));

    // One Return for each of the six prompts opened above. Those given a null callback must close
    // without calling it.
    for (int prompt = 0; prompt < 6; ++prompt)
        user.Press(ui::key::Return);
    EXPECT_TRUE(screen.IsOnTop());
}

TEST_F(PromptsTest, AConfirmationIsAnsweredByButtonsAndKeys) {
    std::vector<bool> confirmed;
    const auto ask = [&] {
        ui::Open<ConfirmPrompt>("Title", "Sure?", [&](PromptAnswer answer) {
            // The prompt has to be gone before its callback runs, so that the callback can open
            // other windows.
            EXPECT_TRUE(screen.IsOnTop());
            confirmed.push_back(answer == PromptAnswer::Confirmed);
        });
    };
    for (const char* button : {"Continue", "Cancel"}) {
        ask();
        // A click outside must leave the prompt open, or the button clicked next would not be
        // there.
        user.Click(Point{1, 1});
        user.Click(button);
    }
    for (const int key : {ui::key::KeypadEnter, ui::key::Escape}) {
        ask();
        user.Press(key);
    }
    EXPECT_THAT(confirmed, ElementsAre(true, false, true, false));
}

TEST_F(PromptsTest, ACallbackMayCloseTheActivityBelowAndOpenAnotherPrompt) {
    auto& activity = ui::Open<WindowActivity>(ui::Centred, Point{300, 200});
    ui::Open<TextPrompt>("Name", "", "a", "", false, [&](PromptAnswer, const std::string& text) {
        // The reference is still good here because nothing has closed the activity before the
        // callback runs.
        activity.CloseActivity();
        ui::Open<ErrorMessage>("Error", text);
    });
    user.Type("b");
    user.Click("Cancel");
    // The callback form passes on the typed text even when cancelled: "a" was preset and "b"
    // typed.
    EXPECT_THAT(user.Texts(), ElementsAre("Error", "ab", "Dismiss"));
    user.Press(ui::key::Escape);
    EXPECT_TRUE(screen.IsOnTop());
}

TEST_F(PromptsTest, AnActivityMayGiveUpInItsConstructor) {
    struct Failing : WindowActivity {
        Failing() : WindowActivity(ui::Centred, {100, 100}) {
            ui::Open<ErrorMessage>("Error", "Cannot");
            // Closes the window before its constructor has returned, so opening must cope with a
            // window that is already finished. Only the error remains to be dismissed.
            CloseActivity();
        }
    };
    ui::Open<Failing>();
    user.Click("Dismiss");
    EXPECT_TRUE(screen.IsOnTop());
}

TEST_F(PromptsTest, BlockingFormsReturnTheAnswerOrCountAsCancelled) {
    const struct {
        std::function<void()> answer;
        bool confirms;
    } cases[] = {
        {[&] { user.Press(ui::key::Return); }, true},
        {[&] { user.Click("Cancel"); }, false},
        {[&] { user.manager.PopWindow(); }, false},
        {[&] { user.manager.Stop(); }, false},
    };
    // Each answer is used twice, once per kind of prompt, so blocking has to work again after the
    // manager was stopped.
    for (const auto& each : cases) {
        user.WhenBlocked(each.answer);
        EXPECT_EQ(ConfirmPrompt::Blocking("Title", "Sure?", "Yes"), each.confirms);
        user.WhenBlocked(each.answer);
        // Unlike the callback form, a cancelled blocking prompt gives back an empty string, not
        // the preset "old".
        EXPECT_EQ(TextPrompt::Blocking("Title", "", "old", "", false), each.confirms ? "old" : "");
        EXPECT_TRUE(screen.IsOnTop());
    }
}

TEST_F(PromptsTest, AClosedWindowLivesOnWhileItsActionWaitsForAPrompt) {
    auto& activity = ui::Open<WindowActivity>(Point{}, Point{100, 100});
    int width = 0;
    activity.Add<ui::Button>({0, 0}, {60, 16}, "Ask", [&] {
        activity.CloseActivity();
        ErrorMessage::Blocking("Error", "Outer");
        // Reads the window after it was closed and the prompt has been answered, so the window
        // must outlive the action of its own button.
        width = activity.Size.X;
    });
    // Runs while "Outer" waits, and opens "Inner" in a loop nested inside that one.
    user.WhenBlocked([&] {
        ui::Window* outer = user.manager.GetWindow();
        user.WhenBlocked([&] {
            outer->Close();
            // Closing the outer prompt must not end the inner loop, whose own prompt is still
            // unanswered.
            EXPECT_FALSE(user.manager.ShouldLeaveLoop());
            user.Click("Dismiss");
        });
        ErrorMessage::Blocking("Error", "Inner");
    });
    user.Click("Ask");
    EXPECT_EQ(width, 100);
    EXPECT_TRUE(screen.IsOnTop());
}

TEST_F(PromptsTest, ALargeMessageScrollsToItsEnd) {
    ui::Open<InformationMessage>("Rules", std::string(29, '\n'), true);
    const auto& panel = *user.All<ui::ScrollPanel>().at(0);
    user.Wheel(Driver::CentreOf(panel), -10);
    user.Frames(20);
    // 29 line breaks make 30 lines of 12 and a margin of 4, or 364. In a panel 206 high the offset
    // stops at -158, however far the wheel turns.
    EXPECT_EQ(panel.GetViewOffset().Y, 206 - (30 * 12 + 4));
}

TEST_F(PromptsTest, TheSaveIdIsCopiedAndOnlyACancelCloses) {
    ui::Open<SaveIDMessage>(1234);
    user.Click("1234");
    user.Press(ui::key::Return);
    user.Screenshot("save-id");
    EXPECT_EQ(user.clipboard, "1234");
    EXPECT_TRUE(user.Shows("Copied!"));
    // Here a click outside does close the window, while Return above left it open.
    user.Click(Point{1, 1});
    EXPECT_TRUE(screen.IsOnTop());
}

class Child : public ChildController {
public:
    explicit Child(ControllerCallback closed) : ChildController(std::move(closed)) {
        view.Add<ui::Button>({0, 0}, {60, 16}, "Done", [this] { Dismiss(); });
    }
    ui::Window& GetView() override { return view; }

private:
    // The controller owns its window, so it must not be destroyed while the window is shown.
    Dialog view{ui::Centred, {100, 100}};
};

TEST_F(PromptsTest, AChildReportsOnceForEachShowingAndIsKeptMeanwhile) {
    std::unique_ptr<Child> child;
    int reports = 0;
    OpenChild(child, [&] {
        ++reports;
        EXPECT_TRUE(screen.IsOnTop());
        // Release is refused during the report, as the callback is still running on behalf of the
        // child.
        EXPECT_FALSE(ReleaseIfExited(child));
    });
    user.Click("Done");
    // Already dismissed, so this must not report again: three dismissals give two reports.
    child->Dismiss();
    child->Show();
    EXPECT_FALSE(ReleaseIfExited(child));
    user.Click("Done");
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(ReleaseIfExited(child));
}

} // namespace
