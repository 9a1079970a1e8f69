// What each kind of tool does to the field.
#include "simulation/Brush.h"
#include "support/game/GameScreen.h"

namespace {

struct Tools : GameScreen {
    // The points are taken by value because ApplyStroke uses them up, which is checked here as
    // well.
    void Stroke(std::deque<ui::Point> points, int selection = LeftTool) {
        Game().ApplyStroke(selection, points);
        EXPECT_TRUE(points.empty());
    }
    void SetRadius(int radius) { Model().CurrentBrush().SetRadius({radius, radius}); }
    Particle& At(ui::Point at) { return *Sim().ParticleAt(at.X, at.Y); }
    std::string LeftIdentifier() { return Model().CurrentTool(LeftTool).GetIdentifier(); }
};

TEST_F(Tools, StrokeJoinsItsPointsAndAClickAddsNothing) {
    Game().ApplyClick(LeftTool, {50, 50});
    EXPECT_EQ(Count(PT_DUST), 0);
    Stroke({{50, 50}});
    EXPECT_EQ(Count(PT_DUST), 49);

    Choose("DEFAULT_PT_METL");
    SetRadius(0);
    // 11 cells across and 5 more down make 16; the corner counts once.
    Stroke({{100, 100}, {110, 100}, {110, 105}});
    EXPECT_EQ(Count(PT_METL), 16);
    EXPECT_EQ(TypeAt({110, 103}), PT_METL);
}

TEST_F(Tools, StrengthScalesASimulationTool) {
    const Particle& gentle = Put(PT_METL, {50, 50});
    const Particle& fierce = Put(PT_METL, {100, 50});
    const float cold = gentle.temp;
    Choose("DEFAULT_TOOL_HEAT");
    Stroke({{50, 50}});
    Game().SetToolStrength(10);
    // The corners are given lower right first and still enclose the second metal. One pass at
    // strength 10 must warm it ten times as much as the single stroke at strength 1.
    Game().ApplyRect(LeftTool, {101, 51}, {99, 49});
    EXPECT_GT(gentle.temp, cold);
    EXPECT_NEAR(fierce.temp - cold, 10 * (gentle.temp - cold), 0.01);
}

TEST_F(Tools, FigureIsPlacedByTheClickAlone) {
    Choose("DEFAULT_PT_FIGH");
    Stroke({{50, 50}, {80, 50}});
    EXPECT_EQ(Count(PT_FIGH), 0);
    Game().ApplyClick(LeftTool, {80, 50});
    EXPECT_EQ(Count(PT_FIGH), 1);
}

TEST_F(Tools, BrushSizeSetsTheChargeOfCoilsAndBolts) {
    Choose("DEFAULT_PT_TESC");
    Stroke({{50, 50}});
    EXPECT_EQ(At({50, 50}).tmp, 39);

    Choose("DEFAULT_PT_LIGH");
    SetRadius(30);
    Stroke({{100, 100}});
    EXPECT_EQ(At({100, 100}).life, 55);
    EXPECT_EQ(At({100, 100}).temp, 8250);

    // Twelve frames after the first bolt is still too soon for another; the thirteenth lets it
    // through.
    Sim().frameCount += 12;
    Stroke({{200, 100}});
    EXPECT_EQ(Count(PT_LIGH), 1);
    Sim().frameCount += 1;
    Stroke({{200, 100}});
    EXPECT_EQ(Count(PT_LIGH), 2);
}

TEST_F(Tools, LineFromAFanAimsAllThatIsJoinedToIt) {
    Choose("DEFAULT_WL_5");
    // No fan stood at the start of this line, so it builds one and aims nothing. The next line
    // starts on that fan.
    Game().ApplyLine(LeftTool, {40, 40}, {80, 40});
    Game().ApplyRect(LeftTool, {200, 40}, {210, 50});
    EXPECT_EQ(Sim().fanVx.AtCell(40, 40), 0);

    Game().ApplyLine(LeftTool, {40, 40}, {140, 240});
    // The pull of (100, 200) at 0.005 a pixel gives (0.5, 1.0), even at the far end of the joined
    // row. The block at (200, 40) stands apart and stays still.
    EXPECT_FLOAT_EQ(Sim().fanVx.AtCell(80, 40), 0.5f);
    EXPECT_FLOAT_EQ(Sim().fanVy.AtCell(80, 40), 1.0f);
    EXPECT_EQ(Sim().fanVx.AtCell(200, 40), 0);
    EXPECT_EQ(Sim().wallMap.AtCell(90, 140), WL_NONE);

    // Freehand, the same two points build wall, here checked at their midpoint.
    Stroke({{40, 40}, {140, 240}});
    EXPECT_EQ(Sim().wallMap.AtCell(90, 140), WL_FAN);
}

TEST_F(Tools, EveryWallButTheStreamlineFloods) {
    Choose("DEFAULT_WL_4");
    Game().ApplyFill(LeftTool, {50, 50});
    EXPECT_EQ(Sim().wallMap.AtCell(50, 50), WL_NONE);
    Choose("DEFAULT_WL_8");
    Game().ApplyFill(LeftTool, {50, 50});
    EXPECT_EQ(Sim().wallMap.AtCell(500, 300), WL_WALL);
}

TEST_F(Tools, WindBlowsFromUnderTheBrush) {
    Choose("DEFAULT_UI_WIND");
    SetRadius(8);
    Stroke({{100, 100}, {110, 95}});
    // A stroke blows by a hundredth of its step, so (10, -5) gives 0.1 and -0.05, and the cell
    // gathers sixteen such shares under this brush.
    EXPECT_NEAR(Sim().air.velocityX.AtCell(100, 100), 16 * 0.1f, 1e-4);
    EXPECT_NEAR(Sim().air.velocityY.AtCell(100, 100), 16 * -0.05f, 1e-4);

    // A line counts 0.002 a pixel, so -100 gives -0.2, even with its end outside the field.
    Game().ApplyLine(LeftTool, {0, 0}, {-100, 0});
    EXPECT_NEAR(Sim().air.velocityX.AtCell(0, 0), 16 * -0.2f, 1e-4);
}

TEST_F(Tools, SampleGoesToTheLeftButton) {
    Put(PT_WATR, {50, 50});
    Put(WithCreationValue(PT_LIFE, 2), {60, 50});
    Put(PT_METL, {70, 50});
    Sim().PartCreate(CREATE_FORCED, 70, 50, PT_NEUT);

    // The order matters: the empty cell and the point outside the field must keep the tool sampled
    // just before. At (70, 50) the neutron is taken, not the metal in the same cell.
    const std::pair<ui::Point, std::string> samples[] = {{{50, 50}, "DEFAULT_PT_WATR"},
                                                         {{55, 50}, "DEFAULT_PT_WATR"},
                                                         {{60, 50}, "DEFAULT_PT_LIFE_ASIM"},
                                                         {{70, 50}, "DEFAULT_PT_NEUT"},
                                                         {{-1, 999}, "DEFAULT_PT_NEUT"}};
    for (const auto& [at, identifier] : samples) {
        Stroke({at}, MiddleTool);
        EXPECT_EQ(LeftIdentifier(), identifier);
    }

    Game().ChooseMenu(SC_DECO);
    Ren().sampledColour = 0x102030;
    // In this menu the click takes the renderer's sampled colour, not the water at that point.
    Stroke({{50, 50}}, MiddleTool);
    EXPECT_EQ(Model().DecorationColour(), ui::Colour(0x10, 0x20, 0x30));
    EXPECT_EQ(LeftIdentifier(), "DEFAULT_DECOR_SET");
}

} // namespace
