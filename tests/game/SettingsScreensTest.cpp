// The options, the render options, the colour picker and the element search, opened from the game.
#include "dialogs/Prompts.h"
#include "game/ToolButton.h"
#include "interface/Checkbox.h"
#include "interface/Textbox.h"
#include "support/game/BottomBarPoints.h"
#include "support/game/GameScreen.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct SettingsScreen : GameScreen {
    /// By their captions, without the grey remarks.
    std::vector<std::string> CheckedBoxes() {
        // A caption without a remark has nothing to cut at: find gives npos, and substr keeps it
        // whole.
        std::vector<std::string> names;
        for (const ui::Checkbox* box : user.All<ui::Checkbox>())
            if (box->GetChecked())
                names.push_back(box->GetText().substr(0, box->GetText().find(" \b")));
        return names;
    }

    // Clicks the first box whose caption begins with the name. FAIL ends this helper alone, so the
    // calling test runs on after a wrong name.
    void Toggle(std::string_view name) {
        for (const ui::Checkbox* box : user.All<ui::Checkbox>())
            if (box->GetText().starts_with(name))
                return user.Click(*box);
        FAIL() << "No check box is called " << name;
    }
};

struct Options : SettingsScreen {
    void Open() { user.Click(bar::Options); }
    void Change(std::string_view from, std::string_view to) {
        user.Click(from);
        user.Click(to);
    }
};

TEST_F(Options, TakeEffectAtOnceAndTheStoredOnesOutlastTheGame) {
    Open();
    user.Screenshot("options");
    EXPECT_THAT(CheckedBoxes(), ElementsAre("Heat simulation", "Fast Quit", "Show Avatars"));

    // Written so that flipping a box turns its entry true. The boxes for heat, fast quit and
    // avatars start ticked, so their entries hold the opposite of the box.
    const auto switches = [this] {
        return std::vector<bool>{Sim().legacyHeat,
                                 Sim().ambientHeat,
                                 Sim().gravity.enabled,
                                 Sim().waterEqualisation != 0,
                                 user.manager.GetScale() == 2,
                                 user.manager.GetFullscreen(),
                                 !user.manager.GetFastQuit(),
                                 !client.ReadPrefBool("ShowAvatars", true)};
    };
    std::vector<bool> expected = switches();
    auto next = expected.begin();
    // The names must stand in the order of the entries above. Comparing the whole vector after
    // each click also shows that no other switch moved.
    for (const char* name :
         {"Heat", "Ambient", "Newtonian", "Water", "Large", "Full", "Fast", "Show"}) {
        Toggle(name);
        *next++ = true;
        EXPECT_EQ(switches(), expected) << name;
    }
    Change("On", "No Update");
    Change("Vertical", "Radial");
    Change("Void", "Solid");
    EXPECT_EQ(Sim().air.airMode, AIR_NO_UPDATE);
    EXPECT_EQ(Sim().gravityMode, GRAVITY_RADIAL);
    EXPECT_EQ(Sim().edgeMode, EDGE_SOLID);

    user.Click("OK");
    EXPECT_TRUE(user.Find<ui::Button>("N").GetToggleState());

    Start();
    Open();
    // Fast quit and avatars stay off because they are stored. Heat simulation is ticked again and
    // water equalisation is not, since those two start afresh with a new game.
    EXPECT_THAT(CheckedBoxes(), ElementsAre("Heat simulation", "Ambient heat simulation",
                                            "Newtonian gravity", "Large screen", "Fullscreen"));
    EXPECT_TRUE(user.Shows("Solid"));
    EXPECT_EQ(client.ReadPrefInt("Scale", 1), 2);
    EXPECT_TRUE(client.ReadPrefBool("Fullscreen", false));
    EXPECT_FALSE(client.ReadPrefBool("FastQuit", true));
    user.Click({5, 5});
    EXPECT_TRUE(View().IsOnTop());
}

TEST_F(Options, ClosedByTheDesktopStillRefreshTheQuickOptions) {
    Open();
    Toggle("Ambient");
    // Closed without the OK button; the quick option has to light up all the same.
    user.manager.PopWindow();
    user.Frames();
    EXPECT_TRUE(user.Find<ui::Button>("A").GetToggleState());
}

TEST_F(Options, LargeScreenNeedsADesktopOfTwiceTheWindow) {
    Open();
    // Twice the window is 1258 by 848, so each size here falls one pixel short in one direction.
    for (const ui::Point tooSmall : {ui::Point{1257, 848}, {1258, 847}}) {
        user.manager.SetMaximumSize(tooSmall);
        Toggle("Large screen");
        EXPECT_TRUE(user.Shows("Screen resolution error"));
        user.Press(ui::key::Return);
        EXPECT_FALSE(user.Find<ui::Checkbox>("Large screen").GetChecked());
        EXPECT_EQ(user.manager.GetScale(), 1);
    }
    user.manager.SetMaximumSize({1258, 848});
    Toggle("Large screen");
    EXPECT_EQ(user.manager.GetScale(), 2);
}

struct RenderOptions : SettingsScreen {
    void Open() { user.Click(bar::RenderOptions); }
    bool TooltipIsOpaque() {
        // A single pixel of pure white in this stretch counts as fully shown; a half-faded letter
        // is dimmer.
        for (int x = 6; x < 30; ++x)
            if (user.PixelAt({x, FieldHeight - 8}) == White.ToPixel())
                return true;
        return false;
    }
};

TEST_F(RenderOptions, BoxesShowTheRendererRatherThanTheClicks) {
    Ren().SetRenderModes({RENDER_BASC, RENDER_FIRE});
    Open();
    EXPECT_THAT(CheckedBoxes(), UnorderedElementsAre("Point", "Fire"));
    for (const char* name : {"Fire", "Glow", "Heat", "Life", "Pressure", "Velocity"})
        Toggle(name);
    // Fire was on and goes off. Life takes the place of Heat, and Velocity that of Pressure, so
    // the last click in each pair wins.
    EXPECT_THAT(CheckedBoxes(), UnorderedElementsAre("Point", "Glow", "Life", "Velocity"));
    EXPECT_EQ(Ren().GetDisplayMode(), DISPLAY_AIRV);
    Toggle("Life");
    EXPECT_EQ(Ren().GetColourMode(), COLOUR_DEFAULT);

    // The number keys change the renderer without touching a box, so the boxes have to follow it.
    user.Press('1', ui::modifier::Shift);
    EXPECT_THAT(CheckedBoxes(), testing::Contains("Life"));
    user.Press('0');
    EXPECT_THAT(CheckedBoxes(), testing::Contains("Alt. Air"));
    user.Click({510, 414});
    EXPECT_EQ(Ren().GetColourMode(), COLOUR_HEAT);
}

TEST_F(RenderOptions, FieldStandsStillUntilAPressOutsideTheStrip) {
    Open();
    const Particle& dust = Put(PT_DUST, {100, 100});
    // Neither Escape nor a click in the strip leaves the screen; had one done so, the dust would
    // have begun to fall.
    user.Press(ui::key::Escape);
    user.Click({340, 400});
    EXPECT_EQ(dust.vy, 0);
    EXPECT_NE(user.PixelAt({100, 100}), 0u);
    user.Click({340, 300});
    EXPECT_TRUE(View().IsOnTop());
    EXPECT_EQ(Count(PT_DUST), 1);
}

TEST_F(RenderOptions, TooltipComesAndGoesAtAHighFrameRate) {
    Open();
    user.manager.SetFpsLimit(240);
    user.manager.SetFrameRate(240);
    user.MoveTo(Driver::CentreOf(user.Find("Velocity")));
    // At 240 frames a second, 60 frames are a quarter of a second and the 20 below a twelfth. A
    // fade whose step rounded to nothing at this rate would get stuck and fail one of the checks.
    user.Frames(60);
    EXPECT_TRUE(TooltipIsOpaque());
    user.Screenshot("render-options");
    user.MoveTo({340, 400});
    user.Frames(20);
    EXPECT_FALSE(TooltipIsOpaque());
}

struct ColourPicker : GameScreen {
    static constexpr ui::Point Field{186, 129};

    void Open() {
        Game().ChooseMenu(SC_DECO);
        user.Click({FieldWidth / 2, FieldHeight + 8});
    }
    void Retype(int box, std::string_view text) {
        // Boxes count from 0: red, green, blue, opacity. An empty text leaves the box cleared.
        user.Click(*user.All<ui::Textbox>().at(box));
        user.Press('a', ui::modifier::Ctrl);
        user.Press(ui::key::Backspace);
        user.Type(text);
    }
};

TEST_F(ColourPicker, TypedChannelsAreDeliveredExactlyAndOnlyByDone) {
    const ui::Colour before = Model().DecorationColour();
    Open();
    user.Screenshot("colour-picker");
    Retype(0, "300");
    Retype(1, "");
    Retype(3, "9");
    // 300 is held to 255, the emptied box counts as 0, and the others read 50 and 9. In
    // hexadecimal, opacity first, that is 09, FF, 00, 32.
    EXPECT_THAT(user.Texts(), ElementsAre("255", "0", "50", "9", "0x09FF0032", "Done"));
    user.Press(ui::key::Escape);
    EXPECT_EQ(Model().DecorationColour(), before);

    Open();
    Retype(2, "77");
    user.Press(ui::key::Return);
    EXPECT_EQ(Model().DecorationColour(), ui::Colour(200, 100, 77));
}

TEST_F(ColourPicker, DragsStartOnTheFieldOrTheBarAndAreHeldToTheirRanges) {
    Open();
    // The press falls between the field and the bar, so the colour stays 200, 100, 50, which is
    // C8, 64, 32.
    user.Drag(Field + ui::Point{50, 130}, Field);
    EXPECT_TRUE(user.Shows("0xFFC86432"));
    // Both drags end far from where they began. The bar's is held to its bright end, the field's
    // to its upper left corner, hue 0 at full saturation: pure red.
    user.Drag(Field + ui::Point{50, 142}, {600, 10});
    user.Drag(Field + ui::Point{50, 50}, {10, 10});
    EXPECT_TRUE(user.Shows("0xFFFF0000"));
    // The lowest row has no saturation, so full brightness gives white; moving on without the
    // button must not change it.
    user.Click(Field + ui::Point{255, 128});
    user.MoveTo(Field);
    user.Click("Done");
    EXPECT_EQ(Model().DecorationColour(), ui::Colour(255, 255, 255));
}

TEST_F(ColourPicker, MarkerOfTheLowestSaturationLiesOverTheBarsFrame) {
    Open();
    for (const int box : {0, 1, 2})
        Retype(box, "128");
    user.Frames(1);
    // Grey has hue 0 and saturation 0: the marker's lower arm reaches down into the bar.
    const ui::Point arm = Field + ui::Point{0, 131};
    EXPECT_NE(user.PixelAt(arm), user.PixelAt(arm + ui::Point{1, 0}));
}

using ElementSearch = GameScreen;

TEST_F(ElementSearch, FindsAnyPartOfANameAndGivesItToTheButtonThatClicked) {
    user.Press('e');
    user.Screenshot("element-search");
    EXPECT_EQ(user.All<ToolButton>().size(), 84u);
    user.Type("aT");
    user.Click("WATR", ui::RightButton);
    EXPECT_EQ(Game().CurrentTool(RightTool).GetName(), "WATR");

    user.Press('e');
    user.Type("watr");
    EXPECT_EQ(user.Find<ToolButton>("WATR").SelectedSlot(), RightTool);
    // Return gives the match to the left button, though the tool is marked for the right one.
    user.Press(ui::key::Return);
    EXPECT_EQ(Game().CurrentTool(LeftTool).GetName(), "WATR");
    EXPECT_TRUE(View().IsOnTop());
}

TEST_F(ElementSearch, WithoutAMatchOkayStaysAndReturnLeaves) {
    const Tool* before = &Game().CurrentTool(LeftTool);
    user.Press('e');
    user.Type("no such");
    user.Click("OK");
    // Neither OK nor a click outside closes the window while nothing matches. Return does, and
    // leaves the tool alone.
    user.Click({5, 5});
    EXPECT_TRUE(user.Shows("Element Search"));
    user.Press(ui::key::Return);
    EXPECT_TRUE(View().IsOnTop());
    EXPECT_EQ(&Game().CurrentTool(LeftTool), before);
}

} // namespace
