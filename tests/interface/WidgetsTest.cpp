/*
 * Drives the basic widgets through simulated mouse, keyboard and clipboard input, then checks
 * callbacks, layout, drawn pixels and text. The widget tests add components to the fixture's empty
 * screen and act through `user`, whose frame calls let time-based behaviour such as coasting and
 * key repeat run on. Expected numbers are mostly worked out from widget sizes and font widths, so
 * a change to padding or glyphs shows up here. Word wrapping is tested as a plain function, and
 * the textbox tests share one focused box with a counter of reported edits.
 */
#include "interface/Button.h"
#include "interface/Checkbox.h"
#include "interface/DropDown.h"
#include "interface/ProgressBar.h"
#include "interface/RichLabel.h"
#include "interface/ScrollPanel.h"
#include "interface/Slider.h"
#include "interface/Textbox.h"
#include "interface/WordWrap.h"
#include "support/interface/FindText.h"
#include "support/interface/OnEmptyScreen.h"

#include <climits>

namespace {

using testing::ElementsAre;
using ui::Point;
using Filter = ui::Textbox::InputFilter;
using WidgetsTest = OnEmptyScreen;

constexpr int Ctrl = ui::modifier::Ctrl;
constexpr Pixel Amber = Rgba(ui::StyleAmber).ToPixel();

TEST_F(WidgetsTest, AButtonActsOnlyOnAWholeClickWhileEnabled) {
    std::string heard;
    auto& button = screen.Add<ui::Button>({10, 10}, {60, 16}, "Go");
    button.SetTogglable(true);
    // The toggle state is read inside the callback, so "on" for the first click shows that the
    // state flips before the action is called.
    button.SetActionCallback([&] { heard += button.GetToggleState() ? "on " : "off "; });
    button.SetAlternateCallback([&] { heard += "right "; });

    user.Click(button);
    EXPECT_EQ(user.PixelAt({12, 12}), 0xFFFFFFu);
    user.Click(button, ui::RightButton);
    // The middle button adds nothing to the log; only left and right clicks have an effect here.
    user.Click(button, ui::MiddleButton);
    user.Click(button);

    // The press starts on the button, where the last click left the pointer. Leaving the button
    // gives up the press, so coming back before the release does not count as a click. The drag
    // after it covers the opposite case, a press that starts outside and is released inside.
    user.MouseDown();
    user.MoveTo({100, 100});
    user.MoveTo({20, 20});
    user.MouseUp();
    user.Drag({100, 100}, {20, 20});
    button.SetEnabled(false);
    user.Click(button);
    // A disabled button refuses a direct Activate as well as a click, so nothing follows the last
    // "off".
    button.Activate();
    EXPECT_EQ(heard, "on right off ");
}

TEST_F(WidgetsTest, ACaptionIsShortenedToTheButtonsPresentWidth) {
    // The using declarations make inherited members public in this local struct, so the test can
    // read the shortened caption and its position.
    struct Caption : ui::Button {
        using Button::Button, Button::displayText, Button::TextPosition;
    };
    const std::string text = "Measure me";
    auto& button = screen.Add<Caption>({}, {Graphics::TextWidth(text), 16}, text);
    EXPECT_EQ(button.displayText, text);

    // One pixel less than the text needs is enough to shorten it. The caption is worked out again
    // only with the frame that follows, so Frames must come before the check. The pattern has no
    // room for a space, so the cut has to fall within or right after the first word.
    --button.Size.X;
    user.Frames();
    EXPECT_THAT(button.displayText, testing::MatchesRegex("Me[a-z]*\\.\\.\\."));

    button.AlignLeft();
    button.SetIcon(Icon::Save);
    EXPECT_EQ(button.TextPosition, (Point{19, 4}));
}

TEST_F(WidgetsTest, ASliderFollowsADragAndReportsChanges) {
    std::vector<int> heard;
    auto& slider = screen.Add<ui::Slider>({100, 0}, {106, 16}, 10);
    slider.SetActionCallback([&](int value) { heard.push_back(value); });
    // The expected values fit 3-pixel ends around a 100-pixel track, 10 pixels to a step. A click
    // at 103 gives (103 - 100 - 3) / 10 = 0, which is no change and is not reported. Pressing at
    // 153 gives 50 / 10 = 5, and dragging far past the end is clamped to 10.
    user.Click(Point{103, 8});
    user.Drag({153, 8}, {400, 300});
    // With the drag over, moving across the slider changes nothing. SetValue clamps -4 to 0 and
    // does not call the callback, so the log stays at 5 and 10.
    user.MoveTo({110, 8});
    slider.SetValue(-4);
    EXPECT_EQ(slider.GetValue(), 0);

    // A width of 6 leaves no track between the ends, and -1 is no usable number of steps. A click
    // in either state must neither divide by zero nor report a value.
    slider.Size.X = 6;
    user.Click(slider);
    slider.SetSteps(-1);
    user.Click(slider);
    EXPECT_THAT(heard, ElementsAre(5, 10));
}

TEST_F(WidgetsTest, AProgressBarFillsItsShareOrWrapsItsBlock) {
    auto& bar = screen.Add<ui::ProgressBar>({0, 0}, {104, 16}, 29);
    // Skips the 2-pixel border, so x counts from the inner edge. Of the 104 pixels 100 remain, one
    // for each percent: at 29 percent, pixels 0 to 28 are filled.
    const auto filled = [&](int x) { return user.PixelAt({2 + x, 8}) == Amber; };
    user.Frames();
    EXPECT_TRUE(filled(28) && !filled(29));

    bar.SetProgress(ui::ProgressBar::Indeterminate);
    // By now the moving block starts at inner pixel 80 and runs past the right end, so the rest of
    // it appears on the left up to pixel 18.
    user.Frames(79);
    EXPECT_TRUE(filled(18) && !filled(19) && !filled(79) && filled(80));
}

TEST_F(WidgetsTest, ADropDownReportsOnlyAChoice) {
    std::vector<int> heard;
    auto& list = screen.Add<ui::DropDown>(
        {50, 50}, {80, 16}, ui::DropDownOptions{{"Fire", 3}, {"Fire", 3}, {"Water", 5}},
        [&](const ui::DropDownOption& option) { heard.push_back(option.value); });
    // Before anything is chosen the list answers with an empty text and the value -1.
    EXPECT_EQ(list.GetOption(), (ui::DropDownOption{"", -1}));
    list.SetOptionByValue(3);
    // No option has the value 99, so the earlier choice stays, which is why the next click can
    // still find "Fire" on the screen.
    list.SetOptionByValue(99);

    user.Click("Fire");
    EXPECT_EQ(user.manager.GetWindow()->Position, (Point{45, 47}));
    // The height of 33 fits two rows of 16 and one more pixel, so the repeated "Fire" takes up no
    // row of its own. The popup is 5 pixels wider than the list on each side: 50 - 5 = 45 and 80 +
    // 10 = 90.
    EXPECT_EQ(user.manager.GetWindow()->Size, (Point{90, 33}));
    // Escape and a click elsewhere both close the popup without a report, and SetOptionByValue was
    // silent too. Only the click on "Water" reaches the callback.
    user.Press(ui::key::Escape);
    user.Click("Fire");
    user.Click(Point{300, 300});
    user.Click("Fire");
    user.Click("Water");
    EXPECT_THAT(heard, ElementsAre(5));
    EXPECT_THAT(user.Texts(), ElementsAre("Water"));
}

TEST_F(WidgetsTest, APanelClipsAndShiftsItsChildren) {
    auto& panel = screen.Add<ui::ScrollPanel>({600, 400}, {100, 100});
    // Content of 300 in a panel of 100 leaves a range of 200, so the scroll position of 60 below
    // is not clamped.
    panel.InnerSize.Y = 300;
    auto& bar = panel.Add<ui::ProgressBar>({-10, 40}, {200, 30}, 100);
    auto& box = panel.Add<ui::Checkbox>({0, 70}, {16, 16});
    panel.SetScrollPosition(60);
    // The box is drawn at 400 + 70 - 60 = 410, so the click lands only if hit testing applies the
    // same scroll shift as drawing.
    user.Click(box);
    EXPECT_TRUE(box.GetChecked() && box.IsFocused());
    // 600 - 10 = 590 and 400 + 40 - 60 = 380. The bar therefore sticks out of the panel to the
    // left and above, and must be cut off at the panel's corner.
    EXPECT_EQ(bar.GetScreenPosition(), (Point{590, 380}));
    EXPECT_EQ(user.PixelAt({600, 400}), Amber);
    // The two pixels are combined with OR, so the result is 0 only if both are black.
    EXPECT_EQ(user.PixelAt({599, 400}) | user.PixelAt({600, 399}), 0u);
}

TEST_F(WidgetsTest, AScrollPanelCoastsPagesAndDragsWithinItsRange) {
    auto& panel = screen.Add<ui::ScrollPanel>({100, 100}, {100, 100});
    const auto scrolled = [&] { return -panel.GetViewOffset().Y; };
    user.Wheel({150, 150}, -1);
    user.Frames(100);
    // The scroll limit is -1 at the top, 0 in between and 1 at the bottom. A panel with nothing to
    // scroll stays at -1 whatever the wheel does.
    EXPECT_EQ(panel.GetScrollLimit(), -1);

    panel.InnerSize.Y = 400;
    user.Wheel({150, 150}, -1);
    // One wheel notch keeps the panel coasting over many frames, and 200 are enough for it to come
    // to rest at 75. Five notches the other way must stop at 0 and not overshoot.
    user.Frames(200);
    EXPECT_EQ(scrolled(), 75);
    EXPECT_EQ(panel.GetScrollLimit(), 0);
    user.Wheel({150, 150}, 5);
    user.Frames(20);
    EXPECT_EQ(scrolled(), 0);

    // The thumb is 25 pixels tall, and each of its pixels is four of the content.
    user.MoveTo({197, 110});
    user.MouseDown();
    // 30 pixels down times 4 is 120. The pointer may stray sideways off the bar during the drag,
    // here by 37 pixels, but at 97 pixels the content springs back to where the drag began.
    user.MoveTo({160, 140});
    EXPECT_EQ(scrolled(), 120);
    user.MoveTo({100, 140});
    EXPECT_EQ(scrolled(), 0);
    user.MouseUp();

    // Holding the button on the track below the thumb pages until the thumb reaches the pointer.
    // At 201 the thumb spans about 50 to 75, and the pointer is 75 pixels down the track.
    user.MoveTo({197, 175});
    user.MouseDown();
    user.Frames(200);
    EXPECT_NEAR(scrolled(), 201, 2);
    user.MouseUp();

    // The position is held to 400 - 100 = 300 once a frame has run.
    panel.SetScrollPosition(1000);
    user.Frames();
    EXPECT_EQ(scrolled(), 300);
    EXPECT_EQ(panel.GetScrollLimit(), 1);
}

// A break overwrites one byte with a newline and inserts nothing, so the wrapped text is as long
// as the original and positions in one hold for the other. A line must be narrower than the width:
// at exactly the width of "oo oo" it breaks, one pixel more and it fits. With no space to use, the
// letter at the break is replaced: in "oooooo" the third and sixth become newlines, which makes
// three lines, the last one empty. Of two spaces, only the first is replaced.
TEST(WordWrapTest, BreaksReplaceBytes) {
    const int letter = Graphics::CharWidth('o');
    const int space = Graphics::CharWidth(' ');
    const struct {
        const char* text;
        int width;
        const char* wrapped;
        int lines;
    } cases[] = {
        {"", 50, "", 1},
        {"oo oo", 4 * letter + space + 1, "oo oo", 1},
        {"oo oo", 4 * letter + space, "oo\noo", 2},
        {"oooooo", 3 * letter, "oo\noo\n", 3},
        {"oo  o", 2 * letter + 1, "oo\n o", 2},
        {" o\noooo", 3 * letter, " o\noo\no", 3},
    };
    for (const auto& each : cases) {
        const ui::WrappedText result = ui::WrapText(each.text, each.width);
        EXPECT_EQ(result.text, each.wrapped);
        EXPECT_EQ(result.lines, each.lines) << each.text;
    }
}

TEST_F(WidgetsTest, ALabelCopiesItsSelectionOrEverything) {
    auto& label = screen.Add<ui::Label>({10, 10}, {100, ui::FitHeight}, "one\ntwo", ui::Paragraph);
    EXPECT_EQ(label.Size.Y, 24);
    const int x = 14 + Graphics::TextWidth("t");
    // The text starts 4 pixels inside the label, at x 14. The drag runs backwards, from after the
    // "t" on the second line to after the "o" on the first, and must select the same text as a
    // forward one.
    user.Drag({x, 28}, {14 + Graphics::TextWidth("o"), 16});
    user.Press('c', Ctrl);
    EXPECT_EQ(user.clipboard, "ne\nt");

    // Clicking elsewhere drops the selection, and Copy with nothing selected takes the whole text.
    user.Click(Point{300, 300});
    user.Click(label, ui::RightButton);
    user.Click("Copy");
    EXPECT_EQ(user.clipboard, "one\ntwo");

    user.Click(label, ui::RightButton);
    user.Click(Point{300, 300});
    EXPECT_TRUE(screen.IsOnTop());
}

TEST_F(WidgetsTest, RichTextShowsItsTextOrItsError) {
    std::string deepest;
    // 256 open regions are the deepest nesting allowed. The same prefix with one more brace must
    // give an error and not recurse further.
    for (int level = 0; level < 256; ++level)
        deepest += "{a:|";
    const auto error = [](const std::string& text) { return "\br[Parse exception: " + text + "]"; };
    const std::pair<std::string, std::string> cases[] = {
        {"see {a:{:}|this}|", "see this|"},
        {deepest + "x" + std::string(256, '}'), "x"},
        {deepest + "{", error("Too many nested regions")},
        {"}", error("Unexpected '}'")},
        {"{ab", error("Expected ':'")},
        {"{a:x", error("Unclosed region")},
        {"{a:x|y", error("Unclosed region")},
    };
    for (const auto& [markup, shown] : cases)
        EXPECT_EQ(ui::RichLabel({}, {}, markup).GetDisplayText(), shown);

    auto& label = screen.Add<ui::RichLabel>({0, 0}, {300, 16}, "{a:one|link} plain {b:two|other}");
    label.AlignLeft();
    // Each string ends inside one part of the shown text, so its width leads to a point on "link",
    // "plain" or "other". Only the region marked "a" opens its address; "b" reacts to nothing
    // here.
    for (const char* before : {"li", "link pla", "link plain ot"})
        user.Click(Point{4 + Graphics::TextWidth(before), 8});
    EXPECT_THAT(user.openedUris, ElementsAre("one"));
}

// The box is created by its member initializer, which runs before the constructor's body, so the
// body can already give it the focus.
struct TextboxTest : OnEmptyScreen {
    TextboxTest() { screen.FocusComponent(&box); }

    // Replaces the clipboard, pastes at the cursor and returns the box's whole text, not just the
    // part that was added.
    std::string Pasted(const std::string& text) {
        user.clipboard = text;
        user.Press('v', Ctrl);
        return box.GetText();
    }

    int edits = 0;
    ui::Textbox& box = screen.Add<ui::Textbox>({10, 10}, {100, 16}, "", "", [this] { ++edits; });
};

TEST_F(TextboxTest, KeysEditAtTheCursor) {
    // Each case starts with the cursor behind "abcd". Ctrl+Left still moves by one letter, so
    // Ctrl+Backspace then deletes "abc" and leaves "d". Keys with nothing to delete count no edit,
    // and neither do Tab and Return. Ctrl+X with no selection cuts the whole text: the cut, the
    // "z" and the paste make three edits.
    const struct {
        std::vector<std::pair<int, int>> keys;
        const char* result;
        int edits;
    } cases[] = {
        {{{ui::key::Left, 0}, {'x', ui::modifier::Shift}}, "abcXd", 1},
        {{{ui::key::Left, 0}, {ui::key::Backspace, 0}}, "abd", 1},
        {{{ui::key::Left, Ctrl}, {ui::key::Backspace, Ctrl}}, "d", 1},
        {{{ui::key::Home, 0}, {ui::key::Right, 0}, {ui::key::Delete, Ctrl}}, "a", 1},
        {{{ui::key::Delete, 0}, {ui::key::Home, 0}, {ui::key::Backspace, 0}}, "abcd", 0},
        {{{ui::key::Tab, 0}, {ui::key::Return, 0}}, "abcd", 0},
        {{{'a', Ctrl}, {'z', 0}}, "z", 1},
        {{{'x', Ctrl}, {'z', 0}, {'v', Ctrl}}, "zabcd", 3},
    };
    for (const auto& each : cases) {
        box.SetText("abcd");
        edits = 0;
        for (const auto& [key, modifiers] : each.keys)
            user.Press(key, modifiers);
        EXPECT_EQ(box.GetText(), each.result);
        EXPECT_EQ(edits, each.edits) << each.result;
    }
}

TEST_F(TextboxTest, FiltersApplyToTypingAndPasting) {
    // In pasted text a newline becomes a space, and the tab and the byte outside ASCII each become
    // a question mark.
    EXPECT_EQ(Pasted("a\nb\tc\xE9"), "a b?c?");

    box.SetText("");
    box.SetInputFilter(Filter::Digits);
    user.Type("0x");
    // A refused character is dropped when typed but becomes a 0 when pasted: "x" disappears, while
    // "12a4" goes in as "1204" behind the 0 already there.
    EXPECT_EQ(Pasted("12a4"), "01204");

    box.SetText("");
    box.SetInputFilter(Filter::DigitsNoLeadingZeros);
    user.Type("00");
    EXPECT_EQ(box.GetText(), "0");
    // A paste may leave leading zeros standing. The next key press removes them and reports an
    // edit, even End, which changes no text itself. The 5 typed later then gives "75".
    EXPECT_EQ(Pasted("07"), "007");

    edits = 0;
    user.Press(ui::key::End);
    EXPECT_EQ(edits, 1);
    user.Click(Point{108, 18});
    user.Type("5");
    EXPECT_EQ(box.GetText(), "75");
}

TEST_F(TextboxTest, TextEndsAtTheLimitOrElseAtTheWidth) {
    const std::string many(60, 'o');
    // The box offers 100 - 8 = 92 pixels to the text. Typing stops exactly at the last letter that
    // fits, while a paste may come out one letter off.
    const std::size_t fitting = (92 + 1) / Graphics::CharWidth('o');
    user.Type(many);
    EXPECT_EQ(box.GetText().size(), fitting);
    box.SetText("");
    EXPECT_NEAR(Pasted(many).size(), fitting, 1);

    // A limit replaces the width as the bound, so the paste fills the box up to 40 and the next
    // letter is refused.
    box.SetLimit(40);
    EXPECT_EQ(Pasted(many).size(), 40u);
    user.Type("o");
    EXPECT_EQ(box.GetText().size(), 40u);

    box.SetLimit(ui::Textbox::NoLimit);
    box.SetMultiline(true);
    // A multiline box wraps instead of stopping at the width, so all 60 letters join the 40
    // already there.
    EXPECT_EQ(Pasted(many).size(), 100u);
}

TEST_F(TextboxTest, AMultilineTextTallerThanTheBoxShowsTheCaretsLinesWithinIt) {
    box.Size = {100, 40}; // three lines
    box.SetMultiline(true);
    // True if the word is drawn with its top inside the box, which covers y 10 to 49.
    const auto shown = [&](std::string_view word) {
        const auto at = FindText(user.manager.GetGraphics(), word);
        return at && at->Y >= 10 && at->Y < 50;
    };
    user.Type("first two three four five six seven eight nine ten eleven twelve thirteen last");
    EXPECT_TRUE(shown("thirteen"));
    EXPECT_FALSE(shown("two"));
    // Nothing may spill out below the box. The assertion ends the test at the first bad pixel, so
    // it does not report thousands.
    for (int y = 51; y < 90; ++y)
        for (int x = 10; x < 110; ++x)
            ASSERT_EQ(user.PixelAt({x, y}), 0u) << x << ", " << y;

    user.Press(ui::key::Home);
    EXPECT_TRUE(shown("two"));
    EXPECT_FALSE(shown("thirteen"));

    user.Press(ui::key::End);
    // The click lands at the start of the top visible line, which is not the first line of the
    // text. If the scroll offset were ignored, the X would go before "first" with no space in
    // front of it.
    user.Click(Point{15, 15});
    user.Type("X");
    EXPECT_NE(box.GetText().find(" X"), std::string::npos) << box.GetText();
}

TEST_F(TextboxTest, AMaskedTextNeverReachesTheClipboard) {
    box.SetMasked(true);
    user.Type("secret");
    user.Press('c', Ctrl);
    user.Press('x', Ctrl);
    // The menu is opened once for all three entries, so a refused Cut or Copy has to leave it open
    // for Paste to be clicked.
    user.Click(box, ui::RightButton);
    user.Click("Cut");
    user.Click("Copy");
    EXPECT_EQ(user.clipboard, "");
    user.clipboard = "!";
    user.Click("Paste");
    EXPECT_EQ(box.GetText(), "secret!");
}

TEST_F(TextboxTest, AReadOnlyTextCanOnlyBeCopied) {
    box.SetText("fixed");
    box.SetReadOnly(true);
    user.Type("x\b");
    user.Press('x', Ctrl);
    // Pasted puts "more" on the clipboard, so finding "fixed" there afterwards proves that the
    // copy worked.
    EXPECT_EQ(Pasted("more"), "fixed");
    user.Press('c', Ctrl);
    EXPECT_EQ(user.clipboard, "fixed");
    EXPECT_EQ(edits, 0);
}

TEST_F(TextboxTest, AHeldKeyRepeatsUntilItComesUpWhereverThatIs) {
    // Moves the clock on by the largest int, so the repeat timing has to work with times at the
    // end of that range.
    user.AdvanceClock(INT_MAX);
    user.KeyDown('a');
    user.Frames(17);
    EXPECT_EQ(box.GetText(), "a");
    user.Frames(3);
    EXPECT_EQ(box.GetText(), "aaa");

    // The key comes up while another window is on top. The box must not go on repeating once it is
    // uncovered.
    ui::Open<ui::Window>(Point{}, Point{});
    user.KeyUp('a');
    user.manager.PopWindow();
    user.Frames(50);
    EXPECT_EQ(box.GetText(), "aaa");
}

} // namespace
