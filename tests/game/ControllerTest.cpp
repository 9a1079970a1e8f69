// The game controller's settings, and how it routes input.
#include "simulation/Brush.h"
#include "simulation/FieldDescriptor.h"
#include "simulation/saves/GameSave.h"
#include "support/game/GameScreen.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using ui::Point;

// Drives a running game through its controller, by direct calls or by simulated keys and frames,
// and reads the outcome from the model, the simulation, the renderer and the latest info tip. The
// fixture adds nothing to GameScreen. Start() makes the game anew, which shows what a fresh game
// does with a stored preference or with an interpreter set beforehand. Recorder plays that
// interpreter and writes into a vector that the test owns. The last test needs no game and works
// on ChildScreens alone.
struct Controller : GameScreen {};

TEST_F(Controller, BrushSizeChangesByAxisAndWithinBounds) {
    // The logarithmic rows fit a step of a fifth of each radius in whole numbers, but at least 1:
    // 30 becomes 36, 12 becomes 14 and 4 becomes 5. Steps of 300 stop at 0 and at 200. With both
    // axis flags set, neither radius changes.
    const struct {
        Point before;
        int delta;
        bool logarithmic, xAxis, yAxis;
        Point after;
    } cases[] = {{{4, 4}, 1, true, false, false, {5, 5}},
                 {{30, 12}, 1, true, false, false, {36, 14}},
                 {{30, 12}, -300, false, false, false, {0, 0}},
                 {{30, 12}, 300, false, false, false, {200, 200}},
                 {{30, 12}, 1, false, true, false, {31, 12}},
                 {{30, 12}, 1, false, false, true, {30, 13}},
                 {{30, 12}, 1, false, true, true, {30, 12}}};
    for (const auto& c : cases) {
        Model().CurrentBrush().SetRadius(c.before);
        Game().AdjustBrushSize(c.delta, c.logarithmic, c.xAxis, c.yAxis);
        EXPECT_EQ(Model().CurrentBrush().GetRadius(), c.after);
    }
}

TEST_F(Controller, LensMapsIntoItsScopeAndNeverOutOfTheField) {
    EXPECT_EQ(Game().ScreenToField({700, -5}), (Point{611, 0}));

    Game().SetZoomEnabled(true);
    Game().SetZoomPosition({305, 0});
    // The lens is 256 pixels wide and opens on the side away from its scope, here at 612 - 256 =
    // 356.
    EXPECT_EQ(Model().ZoomWindowPosition(), (Point{356, 0}));
    // The scope is 32 cells wide around 305, so it begins at 305 - 16 = 289. The pixel lies (420 -
    // 356) / 8 = 8 cells into it. One pixel left of the lens, at 355, a point stands for itself
    // again.
    EXPECT_EQ(Game().ScreenToField({420, 64}), (Point{289 + 8, 8}));
    EXPECT_EQ(Game().ScreenToField({355, 64}), (Point{355, 64}));

    Game().SetZoomPosition({611, 383});
    // Near the corner the scope is held inside the field and begins at 612 - 32 = 580 and 384 - 32
    // = 352. Pixel 256 still counts as lens: 256 / 8 = 32 would lead to (612, 384), just past the
    // field, and is held at (611, 383).
    EXPECT_EQ(Game().ScreenToField({0, 0}), (Point{580, 352}));
    EXPECT_EQ(Game().ScreenToField({256, 256}), (Point{611, 383}));
    EXPECT_EQ(Game().ScreenToField({257, 256}), (Point{257, 256}));

    Game().AdjustZoomSize(1, true);
    EXPECT_EQ(Model().ZoomSize(), 35);
    Game().AdjustZoomSize(-99, false);
    // The figures fit a factor of 256 / size in whole numbers: 51 belongs to a smallest size of 5,
    // and 4 to a largest size of 64.
    EXPECT_EQ(Model().ZoomFactor(), 51);
    Game().AdjustZoomSize(99, false);
    EXPECT_EQ(Model().ZoomFactor(), 4);
}

TEST_F(Controller, ModesCycleFromAnyValue) {
    // Gravity has three modes, air five and the grid ten sizes, and stepping wraps round from
    // values outside these ranges too. From -2, air steps to -1, which counts as 4, "No Update",
    // and the grid steps to -3, which counts as 7. Stepping up from INT_MAX must not overflow.
    const struct {
        int before;
        const char* gravity;
        const char* air;
        int gridDown;
    } cases[] = {{0, "Off", "Pressure Off", 9},
                 {2, "Vertical", "Off", 1},
                 {4, "Radial", "On", 3},
                 {-2, "Radial", "No Update", 7},
                 {INT_MAX, "Radial", "Off", 6}};
    for (const auto& c : cases) {
        Sim().gravityMode = Sim().air.airMode = Ren().gridSize = c.before;
        Game().SwitchGravity();
        EXPECT_EQ(Model().InfoTip(), std::string("Gravity: ") + c.gravity);
        Game().SwitchAir();
        EXPECT_EQ(Model().InfoTip(), std::string("Air: ") + c.air);
        Game().AdjustGridSize(-1);
        EXPECT_EQ(Ren().gridSize, c.gridDown);
    }
}

TEST_F(Controller, ChoosingAToolHasItsSideEffects) {
    Choose("DEFAULT_WL_14", RightTool);
    Choose("DEFAULT_PT_WATR", ReplaceTool);
    // Wall 14 is still the right tool here. The zones stay visible until another tool takes its
    // place.
    EXPECT_TRUE(Ren().gravityZonesShown);
    EXPECT_EQ(Sim().replaceElement, PT_WATR);
    Choose("DEFAULT_PT_METL", RightTool);
    EXPECT_FALSE(Ren().gravityZonesShown);

    Game().ChooseMenu(SC_DECO);
    // A decoration tool asked for with the middle button lands in the left selection, and the
    // middle one keeps its sampler.
    Choose("DEFAULT_DECOR_MUL", MiddleTool);
    EXPECT_EQ(Game().CurrentTool(LeftTool).GetName(), "MUL");
    EXPECT_EQ(Game().CurrentTool(MiddleTool).GetName(), "SMPL");
}

TEST_F(Controller, FrameStepRunsOneFrameAndPauses) {
    Game().FrameStep();
    user.Frames(3);
    EXPECT_EQ(Sim().frameCount, 1);
}

// A spark turns back into the element in its ctype and loses its life value, while one whose ctype
// offers nothing to return to is removed. Put() returns the particle itself, so the test edits it
// in place and sees the result through the same reference.
TEST_F(Controller, ResetsUndoSparksAndRememberedPressure) {
    Particle& spark = Put(PT_METL, {50, 50});
    Particle& stray = Put(PT_METL, {60, 50});
    spark.type = stray.type = PT_SPRK;
    spark.ctype = PT_METL;
    spark.life = SparkLife;
    stray.ctype = 300;
    Game().ResetSpark();
    EXPECT_EQ(spark.type, PT_METL);
    EXPECT_EQ(spark.life, 0);
    EXPECT_EQ(stray.type, PT_NONE);

    spark.type = PT_GLAS;
    // One value goes both into the glass particle's memory of pressure and into the air around it,
    // since ResetAir has to clear the two together.
    spark.aux[1] = Sim().PressureAt(50, 50) = 9;
    Game().ResetAir();
    EXPECT_EQ(spark.aux[1], 0);
    EXPECT_EQ(Sim().PressureAt(50, 50), 0);
}

TEST_F(Controller, StickmanSpawnsWithTheRightButtonsElementIfItSuits) {
    // Water and neutrons are taken over as they are. Metal, and a wall, which is no element at
    // all, fall back to dust.
    const std::pair<const char*, int> cases[] = {{"DEFAULT_PT_WATR", PT_WATR},
                                                 {"DEFAULT_PT_METL", PT_DUST},
                                                 {"DEFAULT_PT_NEUT", PT_NEUT},
                                                 {"DEFAULT_WL_2", PT_DUST}};
    for (const auto& [tool, element] : cases) {
        Choose(tool, RightTool);
        user.Frames();
        EXPECT_EQ(Sim().stickman2.element, element) << tool;
    }
}

TEST_F(Controller, ReleasingOneDirectionReleasesBoth) {
    for (const int key : {ui::key::Left, ui::key::Right, ui::key::Up})
        user.KeyDown(key);
    user.KeyUp(ui::key::Left);
    EXPECT_EQ(Sim().stickman1.command, StickmanState::Up);
    // The previous command still has the bits of all three held keys, which add up to 7.
    EXPECT_EQ(Sim().stickman1.previousCommand, 7);
}

TEST_F(Controller, SecondStickmanTakesOverTheShortcutsUnlessCtrlIsHeld) {
    // The count alone makes the game take the second stickman for present; no particle is placed.
    Sim().elementCount[PT_STKM2] = 1;
    Game().RouteKeyDown({.key = 'w'});
    EXPECT_EQ(Sim().stickman2.command, StickmanState::Up);
    EXPECT_EQ(Sim().gravityMode, GRAVITY_VERTICAL);
    Game().RouteKeyDown({.key = 'w', .ctrl = true});
    EXPECT_EQ(Sim().gravityMode, GRAVITY_OFF);
}

// Each expectation below covers something that one of these keys could otherwise set off, such as
// the gravity shortcut on 'w'.
TEST_F(Controller, KeysThatNudgeASaveDoNothingElse) {
    const GameSave save(4, 4);
    Model().SetPlaceSave(&save);
    for (const int key : std::initializer_list<int>{'s', 'w', 'd'})
        user.KeyDown(key);
    EXPECT_EQ(View().GetSelectMode(), SelectMode::PlaceSave);
    EXPECT_EQ(Sim().gravityMode, GRAVITY_VERTICAL);
    EXPECT_FALSE(Game().IsDebugOverlayShown());
    EXPECT_EQ(Sim().stickman2.command, 0);
}

TEST_F(Controller, ReleaseOverALinkSignFollowsIt) {
    client.StorePref("SaveServerHost", "127.0.0.1:1");
    // The three signs share one spot. The plain one is passed over, and of the two links the
    // earlier one, thread 12, wins.
    for (const char* text : {"A plain sign", "{t:12|Talk}", "{t:34|Below}"})
        Sim().signs.emplace_back(text, 100, 100, Sign::Centre);
    Sim().signs.emplace_back("{t:|None}", 300, 100, Sign::Centre);

    // Nothing may open from these three releases: the first is over a link without a number, the
    // second is one pixel below the signs' box, and the third comes while the sign tool is on the
    // left button. The right button has another tool, so its release at 97 does follow the link.
    Game().RouteMouseUp({300, 90}, ui::LeftButton);
    Game().RouteMouseUp({100, 98}, ui::LeftButton);
    Choose("DEFAULT_UI_SIGN");
    Game().RouteMouseUp({100, 90}, ui::LeftButton);
    EXPECT_THAT(user.openedUris, ElementsAre());
    Game().RouteMouseUp({100, 97}, ui::RightButton);
    EXPECT_THAT(user.openedUris,
                ElementsAre("http://127.0.0.1:1/Discussions/Thread/View.html?Thread=12"));
}

TEST_F(Controller, InstallingIsOfferedOnceWhateverTheAnswer) {
    client.StorePref("InstallCheck", false);
    user.Frames();
    ASSERT_TRUE(user.Shows("Install The Mirelab"));
    // The prompt was left unanswered, yet the next game does not ask: having been shown is enough.
    Start();
    user.Frames();
    EXPECT_TRUE(View().IsOnTop());
}

/// Swallows every key, and notes the rest of what it is told.
class Recorder : public CommandInterface {
public:
    // The game owns the recorder, so the notes go into the caller's vector, where the test can
    // reach them.
    Recorder(GameController& game, std::vector<std::string>& notes)
        : CommandInterface(game, game.GetModel()), heard(notes) {}

    void RunAutorun() override { heard.emplace_back("autorun"); }
    void HandleFrame() override { heard.emplace_back("frame"); }
    void HandleBrushChange(int index, Point /*radius*/) override {
        heard.push_back("brush " + std::to_string(index));
    }
    void HandleToolSelection(int /*selection*/, const Tool& tool) override {
        heard.push_back(tool.GetIdentifier());
    }
    // False means that the key is swallowed, so neither the shortcut nor the stickman gets it.
    bool HandleKeyDown(const ui::KeyEvent& /*event*/) override { return false; }

private:
    std::vector<std::string>& heard;
};

TEST_F(Controller, InterpreterIsKeptInformedAndCanSwallowKeys) {
    std::vector<std::string> heard;
    interpreter = [&](GameController& controller, GameModel&) {
        return std::make_unique<Recorder>(controller, heard);
    };
    Start();
    user.Frames(2);
    Game().ChangeBrush();
    // The brush and the left, right and middle tools are announced before autorun, and autorun
    // comes before the first frame. The replace tool is not announced.
    EXPECT_THAT(heard, ElementsAre("brush 0", "DEFAULT_PT_DUST", "DEFAULT_PT_NONE",
                                   "DEFAULT_UI_SAMPLE", "autorun", "frame", "frame", "brush 1"));

    user.KeyDown('w');
    EXPECT_EQ(Sim().gravityMode, GRAVITY_VERTICAL);
    EXPECT_EQ(Sim().stickman2.command, 0);
}

TEST_F(Controller, CommandsKnowElementsAndFieldsByName) {
    const CommandInterface commands(Game(), Model());
    Sim().elements[PT_SAND].Enabled = false;
    Sim().elements[BuiltInElementCount].Enabled = true; // as allocated, still without a name
    // Element names match in any case and "C4" is an alias of PLEX. A disabled element is not
    // found, hence -1 for sand.
    const std::pair<const char*, int> elements[] = {{"c4", PT_PLEX},   {"C5", PT_C5},
                                                    {"none", PT_NONE}, {"wAtR", PT_WATR},
                                                    {"SAND", -1},      {"", BuiltInElementCount}};
    for (const auto& [name, id] : elements)
        EXPECT_EQ(commands.FindElementByName(name), id) << name;

    // "dcolor" is an alias, but field names, unlike element names, must match in case, and a field
    // that is not offered gives null.
    EXPECT_EQ(CommandInterface::FindParticleField("dcolor")->name, "dcolour");
    EXPECT_FALSE(CommandInterface::FindParticleField("flags"));
    EXPECT_FALSE(CommandInterface::FindParticleField("Type"));
}

TEST(ChildScreens, EachOfTwoOpenChildrenReportsAsItself) {
    struct Child : ChildController {
        // OpenAndThen passes its trailing arguments on to this constructor and adds the closing
        // callback as the last one.
        Child(int ownNumber, std::vector<Child*>& opened, ControllerCallback closed)
            : ChildController(std::move(closed)), number(ownNumber) {
            opened.push_back(this);
        }
        ui::Window& GetView() override { return window; }

        int number;
        ui::Window window{{0, 0}, {10, 10}};
    };

    const Driver user;
    ChildScreens screens;
    std::vector<Child*> opened;
    std::vector<int> answers;
    for (const int number : {1, 2})
        screens.OpenAndThen<Child>([&](Child& child) { answers.push_back(child.number); }, number,
                                   opened);
    opened[1]->Dismiss();
    // The second child has exited and may be destroyed here, so from now on only opened[0] may be
    // used.
    screens.ReleaseExited();
    opened[0]->Dismiss();
    EXPECT_THAT(answers, ElementsAre(2, 1));
}

} // namespace
