/*
 * Tests the stack of windows: which widget gets an event, how windows are covered, uncovered and
 * cancelled, and when windows and widgets are destroyed. Logging widgets and windows append a line
 * for each event to one log in the fixture, so the tests compare the order of events as well as
 * their number. Many cases close, discard or release objects from inside their own callbacks,
 * where the object has to stay usable until the event is over.
 */
#include "interface/Button.h"
#include "interface/DropDown.h"
#include "interface/Owned.h"
#include "interface/Panel.h"
#include "interface/Textbox.h"
#include "support/interface/OnEmptyScreen.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::Point;
using Log = std::vector<std::string>;

class LoggingWidget : public ui::Component {
public:
    // Keeps a reference to the log, which therefore has to outlive the widget.
    LoggingWidget(Point position, Point size, std::string label, Log& destination)
        : Component(position, size), name(std::move(label)), log(destination) {}

    void HandleMouseEnter(Point) override { Note("enter"); }
    void HandleMouseLeave(Point) override { Note("leave"); }
    void HandleMouseDown(Point, int) override { Note("down"); }
    void HandlePress(Point at, int) override { Note("press " + std::to_string(at.X)); }
    void HandleWheelInside(Point, int) override { Note("wheel"); }
    void HandleKeyDown(const ui::KeyEvent&) override { Note("key"); }

private:
    // Fills the widget's whole area with white, which gives the fading test a known pixel to start
    // from.
    void Paint(Graphics& g, Point at) override { g.FillRect(at.X, at.Y, Size.X, Size.Y, White); }
    void Note(const std::string& event) { log.push_back(name + " " + event); }

    std::string name;
    Log& log;
};

class LoggingWindow : public ui::Window {
public:
    LoggingWindow(Point position, Point size, Log& destination)
        : Window(position, size), log(destination) {}
    // Writes to the log on destruction, so a window must be gone before the fixture's log is.
    ~LoggingWindow() override { log.emplace_back("destroyed"); }

    using Window::OkayButton;

private:
    void HandleFocus() override { log.emplace_back("focus"); }
    void HandleBlur() override { log.emplace_back("blur"); }
    void HandleMouseUp(Point, int) override { log.emplace_back("up"); }
    void HandleCancelRequest(ui::CancelMethod method) override {
        log.emplace_back(method == ui::CancelMethod::Escape ? "escape" : "outside");
    }

    Log& log;
};

struct WindowTest : OnEmptyScreen {
    // Hands over the events so far and leaves the log empty, so each check sees only what happened
    // since the last one.
    Log Logged() { return std::exchange(log, {}); }

    Log log;
};

TEST_F(WindowTest, TheTopmostUsableWidgetIsHitAndAllHearOfMovesAndButtons) {
    screen.Add<LoggingWidget>({10, 10}, {20, 20}, "low", log);
    auto& high = screen.Add<LoggingWidget>({15, 10}, {20, 20}, "high", log);

    // The widgets overlap from x 15 to 30. Only the upper one gets the press, at 20 - 15 = 5 in
    // its own coordinates, and with it the focus for the key. Both hear of the mouse entering and
    // of the button going down.
    user.Click(Point{20, 20});
    user.Type("k");
    user.MoveTo({32, 20});
    EXPECT_THAT(Logged(), ElementsAre("high enter", "low enter", "high press 5", "high down",
                                      "low down", "high key", "low leave"));

    // A locked widget lets the press through to the one below, now at 20 - 10 = 10. The wheel is
    // heard by neither.
    high.Locked = true;
    user.Click(Point{20, 20});
    user.Wheel({20, 20}, 1);
    EXPECT_THAT(Logged(), ElementsAre("low enter", "low press 10", "low down"));

    // The button going down is heard even by a widget that is not under the pointer. The press on
    // empty space also takes the focus away, so the key goes nowhere.
    user.Click(Point{100, 100});
    user.Type("k");
    EXPECT_THAT(Logged(), ElementsAre("low leave", "low down"));
}

TEST_F(WindowTest, EscapeAndPressesBeyondTheEdgeAskToCancel) {
    const auto& window = ui::Open<LoggingWindow>(ui::Centred, Point{200, 35}, log);
    EXPECT_EQ(window.Position, (Point{214, 194}));

    // The point 214 + 200, 194 + 35 still counts as inside; one pixel further right is outside and
    // asks to cancel. The window hears the button come up in both cases.
    user.Click(Point{414, 229});
    user.Click(Point{415, 229});
    user.Press(ui::key::Escape);
    EXPECT_THAT(Logged(), ElementsAre("up", "outside", "up", "escape"));
    // The opened window logs its destruction, so it is closed here while the log still exists.
    user.manager.CloseAll();
}

TEST_F(WindowTest, WidgetsOfACentredWindowAreEnteredWhereTheyEndUp) {
    user.MoveTo({220, 200});
    ui::Window window(ui::Centred, {200, 35});
    window.Add<LoggingWidget>({0, 0}, {20, 20}, "under", log);
    // This widget would lie under the pointer only if the window were still at 0, 0. Entering it
    // would mean that the hover was worked out before the window was centred.
    window.Add<LoggingWidget>({210, 190}, {20, 20}, "elsewhere", log);
    window.Show();
    EXPECT_THAT(log, ElementsAre("under enter"));
}

TEST_F(WindowTest, WhatIsCoveredFadesAndComesBack) {
    screen.Add<LoggingWidget>({0, 0}, {10, 10}, "white", log);
    user.Frames();
    ui::Window lower({100, 100}, {10, 10});
    lower.Add<LoggingWidget>({0, 0}, {10, 10}, "white", log);
    lower.Show();
    user.Frames(20);
    Pixel faded = 0xFFFFFF;
    // Repeats the fade as it is drawn, one weak layer of black per frame. It ends after 20 steps:
    // the lower window is covered for 30 frames and comes out the same.
    for (int step = 0; step < 20; ++step)
        faded = Blended(faded, Black.WithAlpha(5));
    EXPECT_EQ(user.PixelAt({5, 5}), faded);

    ui::Window upper({200, 200}, {10, 10});
    upper.Show();
    user.Frames(30);
    EXPECT_EQ(user.PixelAt({105, 105}), faded);

    // The closed window disappears although another lies above it. The screen stays faded because
    // that one still covers it.
    lower.Close();
    user.Frames();
    EXPECT_EQ(user.PixelAt({105, 105}), 0u);
    EXPECT_EQ(user.PixelAt({5, 5}), faded);

    // PopWindow tells whether no window is left: false while the screen remains, true once the
    // screen has gone, and still true on an empty stack. A click with no window open must do no
    // harm.
    EXPECT_FALSE(user.manager.PopWindow());
    user.Frames();
    EXPECT_EQ(user.PixelAt({5, 5}), 0xFFFFFFu);

    EXPECT_TRUE(user.manager.PopWindow());
    user.Click(Point{5, 5});
    EXPECT_TRUE(user.manager.PopWindow());
}

TEST_F(WindowTest, AnUncoveredWindowCatchesUpWithTheMouse) {
    LoggingWindow lower({0, 0}, {100, 100}, log);
    lower.Add<LoggingWidget>({10, 10}, {20, 20}, "widget", log);
    lower.Show();
    for (const bool destroyed : {false, true}) {
        user.MoveTo({20, 20});
        auto upper = std::make_unique<ui::Window>(Point{50, 50}, Point{10, 10});
        upper->Show();
        // The lower window does not hear this move while it is covered, so its widget still counts
        // as entered. The leave arrives only after the upper window has gone, whether it was
        // closed or simply destroyed.
        user.MoveTo({90, 90});
        destroyed ? upper.reset() : upper->Close();
        user.Frames();
        EXPECT_THAT(Logged(), ElementsAre("widget enter", "blur", "focus", "widget leave"));
    }
}

TEST_F(WindowTest, AnOpenedWindowIsDestroyedAfterTheEventThatClosesIt) {
    auto& below = ui::Open<LoggingWindow>(Point{}, Point{100, 100}, log);
    auto& window = ui::Open<LoggingWindow>(Point{}, Point{100, 100}, log);
    // The action closes both windows and then still reads their sizes, 100 + 100. The lower window
    // was closed first, so it gets no focus event when the upper one goes.
    window.Add<ui::Button>({0, 0}, {50, 16}, "Close", [&] {
        below.Close();
        window.Close();
        log.push_back("alive at " + std::to_string(window.Size.X + below.Size.X));
    });
    user.Click("Close");
    EXPECT_THAT(log, ElementsAre("blur", "alive at 200", "destroyed", "destroyed"));
    EXPECT_TRUE(screen.IsOnTop());
}

TEST_F(WindowTest, QuittingDestroysEachOpenedWindowOnceAndTellsNobody) {
    LoggingWindow held({}, {10, 10}, log);
    ui::Open<LoggingWindow>(Point{}, Point{10, 10}, log);
    // This window belongs to the test and lies between two opened ones. CloseAll takes it off the
    // stack without destroying it, which leaves exactly two destructions in the log.
    held.Show();
    ui::Open<LoggingWindow>(Point{}, Point{10, 10}, log);
    log.clear();
    user.manager.CloseAll();
    EXPECT_THAT(log, ElementsAre("destroyed", "destroyed"));
    EXPECT_EQ(user.manager.GetWindow(), nullptr);
}

TEST_F(WindowTest, AnActionMayDiscardItsOwnWidgetAndItsSiblings) {
    auto& panel = screen.Add<ui::Panel>({0, 100}, {100, 100});
    for (ui::Container* container : std::initializer_list<ui::Container*>{&panel, &screen}) {
        constexpr int RowLength = 3;
        std::vector<ui::Button*> row;
        row.reserve(RowLength);
        for (int i = 0; i < RowLength; ++i)
            row.push_back(&container->Add<ui::Button>({0, 20 * i}, {50, 16}, std::to_string(i)));
        ui::Button* middle = row[1];
        // The action replaces itself while it is running, discards its own button and then reads
        // that button's text. Both the callable and the widget must therefore last until the event
        // is over. Typing afterwards shows that the focus does not stay with a discarded widget.
        middle->SetActionCallback([&] {
            middle->SetActionCallback({});
            container->Discard(row);
            log.push_back(middle->GetText());
        });
        user.Click("1");
        user.Type("the focus has gone with it");
        EXPECT_THAT(Logged(), ElementsAre("1"));
        EXPECT_THAT(user.Texts(), IsEmpty());
    }
}

TEST_F(WindowTest, NothingPointsAtWhatWasDiscarded) {
    LoggingWindow window({}, {200, 200}, log);
    window.Show();
    auto& panel = window.Add<ui::Panel>({0, 0}, {200, 100});
    window.OkayButton = &panel.Add<ui::Button>({0, 0}, {50, 16}, "OK", [] { ADD_FAILURE(); });
    auto& box = panel.Add<ui::Textbox>({0, 20}, {50, 16}, "", "", [] { ADD_FAILURE(); });
    user.Click(box, ui::RightButton);
    // Makes sure that the box's menu is open, since the discard must also close a menu that
    // belongs to a discarded widget.
    ASSERT_TRUE(user.Shows("Paste"));

    window.Discard(panel);
    EXPECT_TRUE(window.IsOnTop());
    // The letter would reach the discarded box and the return would press the discarded OK button,
    // if the window still pointed at either. Both callbacks fail the test when called.
    user.Type("x\r");
}

TEST_F(WindowTest, OwnedObjectsMayBeDroppedInAnyOrderFromTheirOwnEvents) {
    for (const bool windowFirst : {false, true}) {
        auto window = ui::MakeOwned<LoggingWindow>(Point{}, Point{100, 100}, log);
        auto list = ui::MakeOwned<ui::DropDown>(Point{10, 10}, Point{50, 16});
        list->AddOption({"Drop", 0});
        // Drops the list and its window from within the list's own event, in both orders. The
        // chosen option is read after that and "Drop" is logged before "destroyed", so the real
        // destruction waits for the event to end. Resetting the window twice does nothing the
        // second time.
        list->SetActionCallback([&](const ui::DropDownOption& chosen) {
            if (windowFirst)
                window.reset();
            list.reset();
            window.reset();
            log.push_back(chosen.text);
        });
        window->AddComponent(*list);
        // The list is on the screen as well, so dropping it must also take it out of there, as the
        // last check confirms.
        screen.AddComponent(*list);
        window->Show();
        user.Click(*list);
        user.Click("Drop");
        EXPECT_THAT(Logged(), ElementsAre("blur", "focus", "Drop", "destroyed"));
        EXPECT_TRUE(screen.IsOnTop());
        EXPECT_THAT(screen.Components(), IsEmpty());
    }
}

TEST_F(WindowTest, ABorrowedWidgetOutlivesItsWindow) {
    ui::Button button({0, 0}, {50, 16}, "Mine");
    {
        ui::Window window({}, {100, 100});
        window.AddComponent(button);
        window.Show();
        user.Click(button);
    }
    // The window is gone and has let go of the button without destroying it, so the button can be
    // added to another window.
    EXPECT_EQ(button.GetParentWindow(), nullptr);
    screen.AddComponent(button);
    EXPECT_TRUE(user.Shows("Mine"));
}

} // namespace
