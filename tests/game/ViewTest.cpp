// The game screen as a player works it: by keys and clicks.
#include "client/SaveInfo.h"
#include "game/view/DecorationIcon.h"
#include "simulation/Brush.h"
#include "simulation/saves/GameSave.h"
#include "support/game/BottomBarPoints.h"
#include "support/game/GameScreen.h"
#include "support/interface/FindText.h"
#include "util/Files.h"
#include "util/Product.h"

namespace {

namespace key = ui::key;
using ui::Point;
using ui::modifier::Ctrl;

/// Paused, with the help text gone and a one-cell brush of metal.
struct Playing : GameScreen {
    // A painted point then gives one particle at most and nothing moves on its own, so the tests
    // can work out their counts.
    void SetUp() override {
        Start();
        user.Press(key::F1);
        user.Press(key::Space);
        Choose("DEFAULT_PT_METL");
        Model().CurrentBrush().SetRadius({0, 0});
    }

    void DragHolding(std::initializer_list<int> keys, Point from, Point to) {
        for (const int held : keys)
            user.KeyDown(held);
        user.Drag(from, to);
        for (const int held : keys)
            user.KeyUp(held);
    }
    /// At its usual size, it magnifies eight times.
    void FixLensAt(Point cell) {
        user.MoveTo(cell);
        user.KeyDown('z');
        user.Click(cell);
        user.KeyUp('z');
    }
    Point InLens(Point cell) {
        // Gives the upper left pixel of the cell's magnified square. Two cells right of the
        // scope's corner, at eightfold size, are 16 pixels right of the window's corner.
        return Model().ZoomWindowPosition() +
               (cell - Model().ZoomScopePosition()) * Model().ZoomFactor();
    }
    // The menus' buttons stand 16 pixels apart to the right of the field: menu 0 at height 159,
    // menu 3 at 207.
    void HoverMenu(int menu) { user.MoveTo({620, 159 + 16 * menu}); }
    bool Reads(std::string_view text) {
        return FindText(user.manager.GetGraphics(), text).has_value();
    }
    const std::string& ToolName(int selection) { return Model().CurrentTool(selection).GetName(); }
};

TEST_F(Playing, StrokeFollowsTheMouseAndIsUndoneAsAWhole) {
    user.Click({50, 50});
    user.MoveTo({100, 100});
    user.MouseDown();
    user.MoveTo({120, 100});
    user.MoveTo({120, 110});
    user.MouseUp();
    user.MoveTo({200, 200});
    // 21 cells across and 10 more down are 31, plus the one clicked. The move after the release
    // adds none.
    EXPECT_EQ(Count(PT_METL), 1 + 31);

    user.Drag({100, 100}, {109, 100}, ui::RightButton);
    // The right button clears columns 100 to 109, ten of the 31; one undo brings all ten back.
    EXPECT_EQ(Count(PT_METL), 1 + 21);
    user.Press('z', Ctrl);
    EXPECT_EQ(Count(PT_METL), 1 + 31);

    user.Drag({300, 406}, {300, 300});
    EXPECT_EQ(Count(PT_METL), 1 + 31) << "a press outside the field starts nothing";
}

TEST_F(Playing, ModifiersGiveLinesBoxesAndSnapping) {
    const auto check = [&](std::initializer_list<int> keys, int cells, Point last) {
        Game().ClearSim();
        DragHolding(keys, {100, 100}, {110, 103});
        EXPECT_EQ(Count(PT_METL), cells);
        EXPECT_EQ(TypeAt(last), PT_METL) << cells;
    };
    check({key::LeftCtrl}, 11 * 4, {110, 103});
    // Alt evens the drag of 10 by 3 out to 7 by 7 steps, which is 8 by 8 cells.
    check({key::LeftCtrl, key::LeftAlt}, 8 * 8, {107, 107});
    check({key::RightShift, key::LeftAlt}, 11, {110, 100});
}

TEST_F(Playing, ModifierLetGoInMidDragStillFinishesItsShape) {
    user.KeyDown(key::LeftCtrl);
    user.MoveTo({100, 100});
    user.MouseDown();
    // The shape is settled at the press, so letting Ctrl go keeps the box: nothing until the
    // release, then 5 by 5 cells.
    user.KeyUp(key::LeftCtrl);
    user.MoveTo({104, 104});
    EXPECT_EQ(Count(PT_METL), 0);
    user.MouseUp();
    EXPECT_EQ(Count(PT_METL), 25);

    user.Drag({200, 100}, {204, 100});
    user.MouseDown();
    user.MoveTo({204, 104});
    EXPECT_EQ(Count(PT_METL), 25 + 9) << "freehand again";
}

TEST_F(Playing, EvenATapFillsAClosedArea) {
    DragHolding({key::LeftCtrl}, {100, 100}, {110, 110});
    Choose("DEFAULT_PT_NONE");
    // Hollows the 11 by 11 block to a closed frame around 9 by 9 cells, the 81 that are filled
    // below.
    DragHolding({key::LeftCtrl}, {101, 101}, {109, 109});
    Choose("DEFAULT_PT_WATR");
    user.KeyDown(key::LeftCtrl);
    user.KeyDown(key::LeftShift);
    user.MoveTo({105, 105});
    user.manager.MouseDown({105, 105}, ui::LeftButton);
    user.MouseUp();
    EXPECT_EQ(Count(PT_WATR), 81);
}

TEST_F(Playing, ModifiersDuringAStrokeSetTheStrengthUntilAWindowCoversIt) {
    user.MoveTo({100, 100});
    user.MouseDown();
    user.KeyDown(key::LeftCtrl);
    EXPECT_FLOAT_EQ(Model().ToolStrength(), 0.1f);
    user.KeyDown(key::LeftShift);
    EXPECT_FLOAT_EQ(Model().ToolStrength(), 10);
    user.KeyDown(key::LeftAlt);

    // Opens a window over the field, which gets the releases of the keys and the button in the
    // view's place. The view has to forget them itself, or the strength would stay changed and the
    // held Alt would snap the line drawn at the end.
    user.Press('q');
    for (const int held : {key::LeftCtrl, key::LeftShift, key::LeftAlt})
        user.KeyUp(held);
    user.MouseUp();
    user.Click("Cancel");
    EXPECT_FLOAT_EQ(Model().ToolStrength(), 1);
    EXPECT_EQ(Count(PT_METL), 1);
    DragHolding({key::LeftShift}, {200, 100}, {210, 103});
    EXPECT_EQ(TypeAt({210, 103}), PT_METL) << "nothing snaps";
}

TEST_F(Playing, MiddleOrAltClickSamples) {
    Put(PT_WOOD, {100, 100});
    Put(PT_GLAS, {110, 100});
    user.Click({100, 100}, ui::MiddleButton);
    EXPECT_EQ(ToolName(LeftTool), "WOOD");
    DragHolding({key::LeftAlt}, {110, 100}, {110, 100});
    EXPECT_EQ(ToolName(LeftTool), "GLAS");
}

TEST_F(Playing, WheelAndBracketsSizeTheBrush) {
    // From radius 0 the wheel gives 3 by 3, the bracket 2 by 2, and two steps with Shift change
    // the width alone, to 4 by 2.
    user.Wheel({100, 100}, 3);
    user.Press('[');
    user.KeyDown(key::LeftShift);
    user.Wheel({100, 100}, 2);
    EXPECT_EQ(Model().CurrentBrush().GetRadius(), (Point{4, 2}));
}

TEST_F(Playing, CutIsPastedTurned) {
    user.Drag({100, 100}, {115, 100});
    user.Press('x', Ctrl);
    // Dragged from the lower right, the region is 16 by 8 cells with the metal as its top row.
    user.Drag({115, 107}, {100, 100});
    EXPECT_EQ(Count(PT_METL), 0);

    user.MoveTo({300, 200});
    user.Press('v', Ctrl);
    user.Press('r');
    user.Click({300, 200});
    EXPECT_EQ(Count(PT_METL), 16);
    EXPECT_EQ(View().GetSelectMode(), SelectMode::SelectNone);
    // Turned, the region is 8 by 16 around (300, 200), from (296, 192) to (303, 207). The top row
    // has become the left column, so both its ends lie at 296.
    EXPECT_EQ(TypeAt({296, 192}), PT_METL);
    EXPECT_EQ(TypeAt({296, 207}), PT_METL);
}

TEST_F(Playing, StampIsKeptAndPlacedWithinTheField) {
    DragHolding({key::LeftCtrl}, {108, 108}, {111, 111});
    user.Press('s');
    user.Drag({100, 100}, {119, 119});
    EXPECT_EQ(client.StampCount(), 1);

    user.Press('l');
    user.Click({300, 100}, ui::RightButton);
    user.Press('l');
    user.Click({300, 415});
    EXPECT_EQ(Count(PT_METL), 16) << "a right click or one on the bottom bar cancels";
    user.Press('l');
    user.Click({611, 1});
    // The stamp is 20 by 20 with the metal 8 cells in. Held inside the field, its left edge is at
    // 592 and its top at 0, which puts the metal at (600, 8).
    EXPECT_EQ(TypeAt({600, 8}), PT_METL);
}

TEST_F(Playing, SelectionBegunInMidStrokeEndsItAndTakesNothing) {
    user.Press('c', Ctrl);
    user.Drag({0, 0}, {200, 200}, ui::RightButton);
    user.MoveTo({100, 100});
    user.MouseDown();
    // The selection ends the stroke, leaving just the cell of the press. The drag that was under
    // way must not mark out a region.
    user.Press('x', Ctrl);
    user.MoveTo({150, 150});
    user.MouseUp();
    user.MoveTo({160, 160});
    EXPECT_EQ(Model().Clipboard(), nullptr);
    EXPECT_EQ(Count(PT_METL), 1);
}

TEST_F(Playing, LensStaysAfterAClickAndIsPaintedThrough) {
    user.MoveTo({100, 100});
    user.Press('z');
    EXPECT_FALSE(Model().ZoomEnabled());

    user.KeyDown('z');
    user.Wheel({100, 100}, -16);
    user.Click({100, 100});
    user.KeyUp('z');
    ASSERT_TRUE(Model().ZoomEnabled());
    EXPECT_EQ(Count(PT_METL), 0);

    const Point lens = Model().ZoomWindowPosition();
    user.Click(lens + Point{3, 5} * Model().ZoomFactor());
    EXPECT_EQ(Model().ZoomSize(), 16);
    EXPECT_EQ(TypeAt(Model().ZoomScopePosition() + Point{3, 5}), PT_METL);
}

TEST_F(Playing, BoxIsMappedThroughTheLensOnceEvenWhereTheScopeLiesUnderIt) {
    FixLensAt({100, 100});
    // The scope now lies beneath its own window, so a mapped point falls on the lens again.
    // Mapping it twice would put the box elsewhere.
    Model().SetZoomWindowPosition({0, 0});
    DragHolding({key::LeftCtrl}, InLens({98, 98}), InLens({100, 101}));
    EXPECT_EQ(Count(PT_METL), 3 * 4);
    EXPECT_EQ(TypeAt({98, 98}), PT_METL);
}

TEST_F(Playing, HeldLineBlowsThroughTheLensWhileTheWindIsTheLeftTool) {
    FixLensAt({100, 100});
    const auto holdLine = [this] {
        user.KeyDown(key::LeftShift);
        user.MoveTo(InLens({100, 100}));
        user.MouseDown();
        user.MoveTo(InLens({90, 100}));
    };
    // The open menu shows neither tool.
    Choose("DEFAULT_UI_WIND");
    holdLine();
    // The pull is counted in field cells, 10 to the left, not in the 80 pixels on the screen. A
    // one-cell brush gives a single share at 0.002 a cell.
    EXPECT_FLOAT_EQ(Sim().air.velocityX.AtCell(100, 100), -10 * 0.002f);
    user.MouseUp();

    Choose("DEFAULT_PT_METL");
    holdLine();
    EXPECT_EQ(Count(PT_METL), 0) << "any other line waits for the release";
}

TEST_F(Playing, MenusOpenOnHoverAndToolsGoToTheButtonClickedWith) {
    HoverMenu(SC_LIQUID);
    user.Click("WATR", ui::RightButton);
    user.Click("OIL");
    user.KeyDown(key::LeftCtrl);
    user.KeyDown(key::LeftAlt);
    user.Click("LAVA");
    EXPECT_EQ(ToolName(LeftTool) + ToolName(RightTool) + ToolName(ReplaceTool), "OILWATRLAVA");
    EXPECT_EQ(user.PixelAt(user.Find("WATR").Position), 0x0000FFu);

    // The decoration menu does not open by hovering, and the gas menu does not while a button is
    // held, so the liquids stay.
    HoverMenu(SC_DECO);
    user.MouseDown();
    HoverMenu(SC_GAS);
    EXPECT_EQ(Model().CurrentMenu(), SC_LIQUID);
}

TEST_F(Playing, EveryToolOfEveryMenuCanBeScrolledTo) {
    for (int menu = 0; menu < SC_DECO; ++menu) {
        HoverMenu(menu);
        const auto& tools = Model().ToolList();
        ASSERT_FALSE(tools.empty()) << menu;
        // The strip runs from right to left: the first tool is at the right end, and the mouse at
        // the left end brings the last into reach.
        user.Click({600, 394});
        EXPECT_EQ(&Model().CurrentTool(LeftTool), tools.front().get()) << menu;
        user.MoveTo({15, 394});
        user.Click(*user.All<ToolButton>().back());
        EXPECT_EQ(&Model().CurrentTool(LeftTool), tools.back().get()) << menu;
    }
}

TEST_F(Playing, ToolStripFollowsTheMouseToThePixel) {
    // 34 tools are 1054 pixels wide, of which 459 do not fit; where the share of them that the
    // mouse brings back is almost whole, the rounding of the division decides the last pixel.
    constexpr int ToolCount = 34;
    // Deals the first 34 visible elements to the solids and the rest to another menu, so that the
    // strip's width is known whichever elements exist.
    int listed = 0;
    for (Element& element : Sim().elements)
        if (element.Enabled && element.MenuVisible)
            element.MenuSection = listed++ < ToolCount ? SC_SOLIDS : SC_SPECIAL;
    Model().RebuildMenus();
    HoverMenu(SC_SOLIDS);
    ASSERT_EQ(Model().ToolList().size(), std::size_t{ToolCount});

    for (const auto& [mouseX, shift] : {std::pair{32, 434}, {96, 386}, {8, 447}, {612, 0}}) {
        user.MoveTo({mouseX, 394});
        // Tool n stands at 573 - 31n + shift; solving that for about 300 gives this index. With
        // shift 434, 707 / 31 is 22, which stands at 573 - 682 + 434 = 325.
        const int shown = (273 + shift) / 31; // near the middle
        const std::string& name = Model().ToolList()[shown]->GetName();
        EXPECT_EQ(user.Find<ToolButton>(name).Position.X, 573 - 31 * shown + shift) << mouseX;
    }
}

TEST_F(Playing, DecorationMenuPaintsInThePresetColour) {
    const Particle& metal = Put(PT_METL, {100, 100});
    user.Press('b');
    // Ten pixels into the fifth preset, counted in steps of 31 from the left; it paints opaque
    // red.
    user.Click({5 + 31 * 4 + 10, 394});
    user.Click({100, 100});
    EXPECT_EQ(metal.dcolour, 0xFFFF0000);
    user.Press('b');
    EXPECT_EQ(Model().CurrentMenu(), SC_RIDUVAS);
    EXPECT_EQ(ToolName(LeftTool), "METL");

    const ImageBuffer smudge = DecorationIcon(DECO_SMUDGE, White);
    EXPECT_EQ(smudge.At(1, 0), 0x00F902u);
    EXPECT_EQ(smudge.At(25, 13), 0x00817Au);
}

TEST_F(Playing, QuickOptionsAndTheirKeysAgree) {
    user.Click("A");
    EXPECT_TRUE(Model().AmbientHeatEnabled());
    user.Press('u');
    EXPECT_FALSE(user.Find<ui::Button>("A").GetToggleState());
    user.Click(bar::Pause);
    EXPECT_FALSE(Model().IsPaused());
}

TEST_F(Playing, DisplayNamesWhatIsUnderTheMouse) {
    Put(PT_LAVA, {100, 100}).ctype = PT_IRON;
    Put(PT_PIPE, {110, 100}).tmp = 0x100 | PT_WATR;
    Put(PT_METL, {120, 100}).life = 4;
    // METL comes last so that the mouse rests on it for the detailed lines below. Its life of 4
    // shows there but not in this short form.
    for (const auto& [x, text] : {std::pair{100, "Molten IRON, Temp: "},
                                  {110, "PIPE with WATR, Temp: "},
                                  {130, "Empty, Pressure: 0.00"},
                                  {120, "METL, Temp: 22.00, Pressure: 0.00"}}) {
        user.MoveTo({x, 100});
        EXPECT_TRUE(Reads(text)) << text;
    }
    user.Press('d');
    user.Press(key::Insert);
    EXPECT_TRUE(Reads("METL (), Temp: 22.00, Life: 4, Tmp: 0, Pressure: 0.00"));
    EXPECT_TRUE(Reads("X:120 Y:100"));
    EXPECT_TRUE(Reads("FPS: 60.00 Parts: 3 [REPLACE MODE]"));
    user.Press('h');
    EXPECT_FALSE(Reads("Pressure"));
}

TEST_F(Playing, DisplayShowsAPhotonsWavelengths) {
    Put(PT_PHOT, {100, 100}).ctype = 1 << 29 | 1 << 22 | 1;
    user.MoveTo({100, 100});
    std::vector<Pixel> columns;
    for (int x = 0; x < FieldWidth; ++x)
        if (const Pixel pixel = user.PixelAt({x, 10}); pixel != 0 && pixel != 0x404040)
            columns.push_back(pixel);
    // Bits 29, 22 and 0 of ctype are set. The highest stands leftmost, so the row reads red,
    // orange, blue.
    EXPECT_EQ(columns, (std::vector<Pixel>{0xFF0000, 0xFF9C00, 0x0000FF}));
}

TEST_F(Playing, PicturesNeverOverwriteEarlierOnes) {
    const Bytes old{1, 2, 3};
    // Takes one number in each series beforehand; the new pictures have to go round it.
    for (const char* name : {"screenshot_000000.png", "frame_000001.ppm"})
        ASSERT_TRUE(WriteFileSafely(name, old));
    user.Press('p');
    user.Press('r');
    user.Click("Continue");
    user.Frames(2);
    user.Press('r');
    user.Frames(2);

    EXPECT_EQ(ReadWholeFile("screenshot_000000.png"), old);
    EXPECT_EQ(ReadWholeFile("frame_000001.ppm"), old);
    for (const char* name : {"screenshot_000001.png", "frame_000000.ppm", "frame_000003.ppm"})
        EXPECT_TRUE(PathExists(name)) << name;
    EXPECT_FALSE(PathExists("frame_000004.ppm"));
}

TEST_F(Playing, BottomBarFollowsTheSaveAndThePlayer) {
    SaveInfo info(7, 0, 1, 0, -1, "ada", "Harbour", "", true, {"a", "b"});
    info.SetGameSave(std::make_unique<GameSave>(BlocksWide, BlocksHigh));
    Game().UseOnlineSave(info);
    EXPECT_TRUE(user.Find<ui::Button>("a b").GetEnabled());
    const ui::Button& save = user.Find<ui::Button>("Harbour");
    EXPECT_FALSE(save.GetEnabled());
    user.KeyDown(key::LeftCtrl);
    EXPECT_TRUE(save.GetEnabled());
    user.KeyUp(key::LeftCtrl);

    const Point downVoteBackground{204, 410};
    Model().SetSession({1, "bob"});
    user.Frames();
    EXPECT_TRUE(user.Shows("bob") && save.GetEnabled());
    EXPECT_EQ(user.PixelAt(downVoteBackground), 0x6C000Au);
    user.Click(bar::Clear);
    EXPECT_EQ(save.GetText(), "[untitled simulation]");
    EXPECT_EQ(user.PixelAt(downVoteBackground), 0u);
}

TEST_F(Playing, NotificationsActAndClose) {
    int clicks = 0;
    Model().AddNotification({"First", [&] { ++clicks; }});
    Model().AddNotification({"Second", [&] { clicks += 10; }});
    user.Click("First");
    // The right click closes the notice without running its action; otherwise the total would not
    // be 1 + 10.
    user.Click({599, 368}, ui::RightButton);
    EXPECT_FALSE(user.Shows("First"));
    user.Click("Second");
    EXPECT_EQ(clicks, 11);
}

TEST_F(Playing, PropertyWindowReadsEachKindOfValue) {
    Put(PT_METL, {100, 100});
    // Joined to the metal that is clicked. The values are read here because the tool has to reach
    // the whole joined area, not just the one-cell brush.
    const Particle& neighbour = Put(PT_METL, {101, 100});
    Choose("DEFAULT_UI_PROPERTY");
    // The field counts the Down presses after a single Up; the entry that the Up leads to is
    // number 0.
    const auto set = [&](int field, std::string_view text) {
        user.Click({100, 100});
        user.Press(key::Up);
        for (int step = 0; step < field; ++step)
            user.Press(key::Down);
        user.Type(text);
        user.Press(key::Return);
    };
    set(1, "12abc");
    set(2, "watr");
    set(7, "1e3");
    set(9, "0x1F");
    set(20, "#ff00ff00");
    // The letters after 12 are dropped, a name gives the element's number whatever its case, 1e3
    // is 1000 and 0x1F is 31.
    EXPECT_EQ(std::tuple(neighbour.life, neighbour.ctype, neighbour.temp, neighbour.tmp),
              std::tuple(12, int{PT_WATR}, 1000.0f, 31));
    EXPECT_EQ(neighbour.dcolour, 0xFF00FF00);
    // Hexadecimal is read as such before any element's name is looked up.
    Sim().elements[PT_GOLD].Name = "0x1F";
    set(2, "0x1F");
    EXPECT_EQ(neighbour.ctype, 0x1F);

    for (const auto& [field, text, error] :
         {std::tuple{9, "watr", "Invalid value provided"}, {0, "0x12C", "Invalid Particle Type"}}) {
        set(field, text);
        // A name is refused for a field that holds a plain number, and 0x12C, which is 300, reads
        // as a number but is no particle type.
        EXPECT_TRUE(user.Shows(error)) << text;
        user.Press(key::Return);
    }
    set(0, "dust");
    EXPECT_EQ(Count(PT_DUST), 2);
}

TEST_F(Playing, SignIsWrittenEditedMovedAndDeleted) {
    Choose("DEFAULT_UI_SIGN");
    user.Click({100, 100});
    user.Type("Hi");
    user.Press(key::Return);
    EXPECT_EQ(Sim().signs, (std::vector<Sign>{{"Hi", 100, 100, Sign::Centre}}));

    // A click above the sign's point still hits the sign, and what is typed is added to the text
    // already there.
    user.Click({100, 90});
    user.Type("!");
    user.Click("Move");
    user.MoveTo({50, 60});
    // Outside the field the sign keeps its last place inside, (50, 60). Neither this move nor
    // Escape takes it back.
    user.MoveTo({620, 60});
    user.Press(key::Escape);
    user.Click({620, 60});
    user.Click("OK");
    EXPECT_EQ(Sim().signs, (std::vector<Sign>{{"Hi!", 50, 60, Sign::Centre}}));

    // Keeps the moved sign in front and fills the list to its limit with copies of another, so
    // deleting the first leaves MaxSigns - 1 equal ones.
    Sim().signs.resize(MaxSigns, {"Far", 500, 300, Sign::Left});
    user.Click({200, 100});
    EXPECT_TRUE(View().IsOnTop()) << "there is no room for another";
    user.Click({50, 50});
    user.Click("Delete");
    EXPECT_EQ(Sim().signs, std::vector<Sign>(MaxSigns - 1, {"Far", 500, 300, Sign::Left}));
}

/// The player has chosen a save server of their own.
struct OwnServer : GameScreen {
    void SetUp() override {
        // Stored before Start, so that the game already finds this host when it builds the help
        // text.
        client.StorePref("SaveServerHost", "127.0.0.1:1");
        Start();
    }
};

TEST_F(OwnServer, HelpTextSendsNewPlayersToItsRegistrationPage) {
    user.Frames(1);
    const auto shows = [&](std::string_view host) {
        const std::string page =
            "http://" + std::string(host) + std::string(product::RegistrationPath);
        return FindText(user.manager.GetGraphics(), page).has_value();
    };
    EXPECT_TRUE(shows("127.0.0.1:1"));
    EXPECT_FALSE(shows(product::DefaultSaveServer));
}

} // namespace
