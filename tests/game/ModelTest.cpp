// The game model: preferences, brush files, menus and quick options.
#include "game/BrushLibrary.h"
#include "simulation/LifeTypes.h"
#include "support/game/GameScreen.h"
#include "util/Files.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Starts a game, changes settings, elements or tools, and checks what the model then reports to
// its readers and observers. Preferences belong to the client, which outlives the game, so
// quitting and starting again shows what was stored and how odd values are read. Edits to the
// element table reach the tools only through a rebuild of the menus, at once or put off until
// something needs them. Several tests follow the active tools across such a rebuild, where tools
// are made anew and may vanish.
struct ModelOfGame : GameScreen {
    std::vector<std::string> NamesIn(int menu) {
        std::vector<std::string> names;
        for (const auto& tool : Model().MenuList()[menu].GetToolList())
            names.push_back(tool->GetName());
        return names;
    }

    std::vector<std::string> ActiveTools() {
        std::vector<std::string> identifiers;
        // The order is left, right, middle, replace, which the lists expected below rely on.
        identifiers.reserve(ToolSelectionCount);
        for (int selection = 0; selection < ToolSelectionCount; ++selection)
            identifiers.push_back(Model().CurrentTool(selection).GetIdentifier());
        return identifiers;
    }
};

TEST_F(ModelOfGame, SettingsOutliveTheGame) {
    // These are the defaults. The values set below differ from them, so finding them after the
    // restart proves that they were stored.
    EXPECT_THAT(Ren().GetRenderModes(), ElementsAre(RENDER_FIRE, RENDER_EFFE, RENDER_BASC));
    EXPECT_EQ(Model().DecorationColour(), ui::Colour(200, 100, 50));

    Ren().SetRenderModes({RENDER_BLOB});
    Ren().SetDisplayModes({DISPLAY_AIRP, DISPLAY_PERS});
    Ren().SetColourMode(COLOUR_HEAT);
    Game().ShowGravityGrid();
    Game().ToggleDecoration();
    Game().ShowDebugOverlay(true);
    Game().ToggleNewtonianGravity();
    Game().ToggleAHeat();
    Game().SetColour({1, 2, 3, 4});
    Model().SetEdgeMode(EDGE_SOLID);
    Sim().prettyRiduvas = true;
    // Replaces the game with a new one that has only the client's preferences to go by.
    Start();

    EXPECT_THAT(Ren().GetRenderModes(), ElementsAre(RENDER_BLOB));
    EXPECT_THAT(Ren().GetDisplayModes(), ElementsAre(DISPLAY_AIRP, DISPLAY_PERS));
    EXPECT_EQ(Ren().GetColourMode(), COLOUR_HEAT);
    EXPECT_TRUE(Model().GravityGridShown());
    EXPECT_FALSE(Model().DecorationsShown());
    EXPECT_TRUE(Game().IsDebugOverlayShown());
    EXPECT_TRUE(Sim().gravity.enabled && Sim().ambientHeat && Sim().prettyRiduvas);
    EXPECT_EQ(Model().DecorationColour(), ui::Colour(1, 2, 3, 4));
    // A solid edge is more than a stored number: the new game has also built the wall along the
    // border.
    EXPECT_EQ(Sim().wallMap[0][0], WL_WALL);
    EXPECT_EQ(client.ReadPrefString("Simulation.AmbientHeat", ""), "1");
}

TEST_F(ModelOfGame, PreferencesOutOfRangeAreTamed) {
    // The game stores settings when it ends, so it has to be gone before the preferences are
    // changed, or it could write over them.
    Quit();
    client.StorePref("Decoration.Red", 300);
    client.StorePref("Decoration.Green", -1);
    client.StorePref("Simulation.EdgeMode", 2);
    client.StorePref("Simulation.PrettyRiduva", 5);
    Start();
    // Too large and negative both end at 255, so -1 does not become 0. Blue was not stored and
    // keeps its default of 50.
    EXPECT_EQ(Model().DecorationColour(), ui::Colour(255, 255, 50));
    // The unknown edge mode is kept while the game runs, but is stored as EDGE_OPEN when it quits.
    EXPECT_EQ(Model().GetEdgeMode(), 2);
    EXPECT_EQ(Sim().prettyRiduvas, 5);
    Model().QuickOptions().front().Perform();
    // Any value but 0 counts as on, so flipping 5 gives 0 and not 1.
    EXPECT_EQ(Sim().prettyRiduvas, 0);
    Quit();
    EXPECT_EQ(client.ReadPrefInt("Simulation.EdgeMode", -1), EDGE_OPEN);
}

TEST(BrushFiles, OnlySquaresBecomeBrushes) {
    const TemporaryFolder folder;
    MakeFolder("Brushes");
    MakeFolder("Brushes/folder.mlb");
    // 256 bytes make a square of 16 by 16 and thus a radius of 8. 250 lies between 15 * 15 = 225
    // and 16 * 16, so it is no square.
    ASSERT_TRUE(WriteFileSafely("Brushes/square.mlb", Bytes(256, 255)));
    ASSERT_TRUE(WriteFileSafely("Brushes/ragged.mlb", Bytes(250, 255)));
    ASSERT_TRUE(WriteFileSafely("Brushes/empty.mlb", {}));

    testing::internal::CaptureStdout();
    const auto brushes = LoadBrushes();
    // Ends the capture before the first ASSERT, which could otherwise leave the test with the
    // output still diverted.
    const std::string output = testing::internal::GetCapturedStdout();

    // Three brushes are built in, and the one valid file comes after them at index 3.
    ASSERT_EQ(brushes.size(), 4u);
    EXPECT_TRUE(dynamic_cast<EllipseBrush*>(brushes[0].get()));
    EXPECT_EQ(brushes[3]->GetRadius(), (ui::Point{8, 8}));
    EXPECT_THAT(output, HasSubstr("Brushes: Skipping Brushes/ragged.mlb. Invalid bitmap size\n"));
    EXPECT_THAT(output, HasSubstr("Brushes: Skipping Brushes/empty.mlb. Could not open\n"));
    EXPECT_THAT(output, HasSubstr("Brushes: Skipping Brushes/folder.mlb. Could not open\n"));
}

TEST_F(ModelOfGame, EveryToolHasItsPlace) {
    EXPECT_EQ(Model().CurrentMenu(), SC_RIDUVAS);
    EXPECT_THAT(NamesIn(SC_TOOL), ElementsAre("HEAT", "COOL", "AIR", "VAC", "PGRV", "NGRV", "WIND",
                                              "PROP", "SIGN", "SMPL"));
    EXPECT_THAT(NamesIn(SC_DECO), ElementsAre("ADD", "SUB", "MUL", "DIV", "SMDG", "CLR", "SET"));
    EXPECT_EQ(NamesIn(SC_WALL).size(), WallTypes.size());
    EXPECT_EQ(NamesIn(SC_LIFE).size(), LifeTypes.size());
    EXPECT_EQ(Model().FindTool("DEFAULT_PT_LIFE_BRAN")->GetToolID(), 5966);

    // Three ways out of the menus: hidden, in a section that is not listed, and in no valid
    // section. Sand is disabled altogether, which goes further.
    Sim().elements[PT_WATR].MenuVisible = 0;
    Sim().elements[PT_STNE].MenuSection = SC_QUORVEL;
    Sim().elements[PT_METL].MenuSection = -1;
    Sim().elements[PT_SAND].Enabled = false;
    Model().RebuildMenus();
    for (const int id : {PT_WATR, PT_STNE, PT_METL}) {
        // Unlisted elements cannot be found by identifier but keep a tool, reachable by element
        // number. A disabled one has no tool at all.
        EXPECT_FALSE(Model().FindTool(Sim().elements[id].Identifier));
        // Pointer() lets the matcher compare the list's smart pointers with a raw pointer.
        EXPECT_THAT(Model().UnlistedTools(),
                    testing::Contains(testing::Pointer(Model().FindElementTool(id))));
    }
    EXPECT_FALSE(Model().FindElementTool(PT_SAND));
}

TEST_F(ModelOfGame, RebuildKeepsTheRegularToolsAndResetsThoseForDecoration) {
    Choose("DEFAULT_PT_WATR", RightTool);
    Game().ChooseMenu(SC_DECO);
    Choose("DEFAULT_DECOR_ADD");
    Sim().elements[PT_WATR].Name = "AQUA";
    Model().RebuildMenus();

    // The decoration selections fall back to their defaults, so ADD is gone from the left button.
    EXPECT_THAT(ActiveTools(), ElementsAre("DEFAULT_DECOR_SET", "DEFAULT_DECOR_CLR",
                                           "DEFAULT_UI_SAMPLE", "DEFAULT_PT_NONE"));
    const Particle& part = Put(PT_METL, {50, 50});
    Game().ApplyRect(LeftTool, {40, 40}, {60, 60});
    // The bytes are alpha FF, then C8, 64 and 32, which are 200, 100 and 50: the default
    // decoration colour, laid on by the SET tool.
    EXPECT_EQ(part.dcolour, 0xFFC86432);

    Game().ChooseMenu(SC_LIQUID);
    // Water is still on the right button and has its new name, so the selection is restored by
    // identifier and refers to the new tool.
    EXPECT_THAT(ActiveTools(), ElementsAre("DEFAULT_PT_DUST", "DEFAULT_PT_WATR",
                                           "DEFAULT_UI_SAMPLE", "DEFAULT_PT_NONE"));
    EXPECT_EQ(Model().CurrentTool(RightTool).GetName(), "AQUA");
}

TEST_F(ModelOfGame, SelectionWhoseToolIsGonePaintsNothing) {
    Choose("DEFAULT_PT_DUST", RightTool);
    Put(PT_METL, {100, 100});
    Sim().elements[PT_DUST].MenuVisible = 0;
    Model().RebuildMenus();

    // A selection without a tool yields a blank one, so callers still get something to ask.
    EXPECT_EQ(Model().CurrentTool(LeftTool).GetIdentifier(), "");
    EXPECT_EQ(Model().CurrentTool(LeftTool).GetToolID(), 0);
    // The stroke crosses the metal at (100, 100), so a blank tool that erased would be noticed as
    // well as one that painted.
    user.Drag({90, 100}, {110, 100});
    EXPECT_EQ(Count(PT_DUST), 0);
    EXPECT_EQ(Count(PT_METL), 1);
}

/// Writes down what it hears of the tools, and of pausing as something that comes later.
struct ToolNews : GameModelObserver {
    void NotifyMenuListChanged(GameModel&) override { heard.push_back("menus"); }
    void NotifyToolListChanged(GameModel&) override { heard.push_back("tools"); }
    void NotifyActiveToolsChanged(GameModel&) override { heard.push_back("active"); }
    void NotifyLastToolChanged(GameModel&) override { heard.push_back("last"); }
    void NotifyPausedChanged(GameModel&) override { heard.push_back("paused"); }
    std::vector<std::string> heard;
};

TEST_F(ModelOfGame, RebuildPutOffRunsOnceBeforeAnythingNextSeesTheTools) {
    ToolNews news;
    Model().AddObserver(news);
    Choose("DEFAULT_PT_WATR", RightTool);
    const auto heardAfter = [&](auto&& action) {
        for (const char* name : {"AQUA", "WET", "H2O"}) {
            Sim().elements[PT_WATR].Name = name;
            // Asked for three times with a new name each time, yet the news shows a single
            // rebuild, and it uses the last name.
            Model().RebuildMenusLater();
        }
        // Drops earlier news, so that what is returned comes from the action alone.
        news.heard.clear();
        action();
        return news.heard;
    };

    // A reader, a change that observers hear of, and a setter each find the tools made anew.
    EXPECT_THAT(heardAfter([&] { EXPECT_EQ(Model().CurrentTool(RightTool).GetName(), "H2O"); }),
                ElementsAre("menus", "tools", "active", "last"));
    // The pause is announced last: its observers must already find the new tools.
    EXPECT_THAT(heardAfter([&] { Model().SetPausedState(!Model().IsPaused()); }),
                ElementsAre("menus", "tools", "active", "last", "paused"));
    // The second "tools" comes from the change of menu itself, after the rebuild.
    EXPECT_THAT(heardAfter([&] { Game().ChooseMenu(SC_LIQUID); }),
                ElementsAre("menus", "tools", "active", "last", "tools"));
    EXPECT_EQ(Model().ToolList().front()->GetName(), "H2O");

    Sim().elements[PT_WATR].MenuVisible = 0;
    Model().RebuildMenusLater();
    // The search itself brings the rebuild about, so it cannot return a tool that is about to go.
    EXPECT_FALSE(Model().FindTool("DEFAULT_PT_WATR"));
    EXPECT_EQ(Model().CurrentTool(RightTool).GetIdentifier(), "");
}

TEST_F(ModelOfGame, ColourGoesIntoTheActivePresetOnly) {
    Game().ChooseMenu(SC_DECO);
    const std::vector<ui::Colour> presets = Model().ColourPresets();
    // No preset is active yet, so the colour changes and the presets stay as they were.
    Game().SetColour({1, 2, 3});
    EXPECT_EQ(Model().ColourPresets(), presets);

    Choose("DEFAULT_DECOR_ADD");
    Game().SetActiveColourPreset(2);
    Game().SetColour({4, 5, 6});
    EXPECT_EQ(Model().ColourPresets()[2], ui::Colour(4, 5, 6));
    EXPECT_EQ(ActiveTools()[LeftTool], "DEFAULT_DECOR_ADD");
    // Making a preset active left the ADD tool alone; choosing the preset that is already active
    // switches to SET.
    Game().SetActiveColourPreset(2);
    EXPECT_EQ(ActiveTools()[LeftTool], "DEFAULT_DECOR_SET");
}

TEST_F(ModelOfGame, QuickOptionsFlipTheirSettingAndAnnounceIt) {
    const struct {
        const char* icon;
        std::function<bool()> setting;
        const char* tip;
    } options[] = {{"P", [&] { return Sim().prettyRiduvas != 0; }, ""},
                   {"G", [&] { return Ren().gravityFieldShown; }, "Gravity Grid: On"},
                   {"D", [&] { return Ren().decorationsEnabled; }, "Decorations Layer: Off"},
                   {"N", [&] { return Sim().gravity.enabled; }, "Newtonian Gravity: On"},
                   {"A", [&] { return Sim().ambientHeat; }, "Ambient Heat: On"}};
    // The table has the order of the model's own list, since the index pairs the two.
    for (int index = 0; const auto& expected : options) {
        SCOPED_TRACE(expected.icon);
        const QuickOption& option = Model().QuickOptions()[index++];
        const bool before = expected.setting();
        option.Perform();
        EXPECT_EQ(option.GetIcon(), expected.icon);
        EXPECT_EQ(expected.setting(), !before);
        EXPECT_EQ(option.GetToggle(), !before);
        // The first option gives no tip. It has to run first, while no other tip has been set.
        EXPECT_EQ(Model().InfoTip(), expected.tip);
    }
}

TEST_F(ModelOfGame, LogKeepsItsNewestHundredLines) {
    for (int line = 0; line <= 100; ++line)
        Model().AppendLog(std::to_string(line));
    EXPECT_EQ(Model().ConsoleLog().front(), "100");
    EXPECT_EQ(Model().ConsoleLog().back(), "1");
}

} // namespace
