/*
 * Drives save tiles and the avatar button through simulated clicks and frames, with a test server
 * behind them. Tiles record their callbacks as words in a shared list, so a test can compare the
 * order of actions after a series of clicks. Pictures arrive some frames after a request, so those
 * tests wait for a pixel to light up before they check anything else.
 */
#include "interface/SaveButton.h"

#include "interface/AvatarButton.h"
#include "simulation/Walls.h"
#include "support/interface/OnEmptyScreen.h"
#include "support/server/Online.h"
#include "support/server/Pictures.h"

#include <climits>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using ui::Point;

class PictureButtons : public Online, public OnEmptyScreen {
protected:
    static constexpr Point Size{120, 92};
    static constexpr Point Middle{60, 35};

    PictureButtons() {
        // Polling after each frame lets server answers reach the buttons while a test is waiting.
        user.afterFrame = [this] { client.Poll(); };
    }

    // The screen owns the tile, so the returned reference must not be used after DiscardAll.
    // Taking the save by value lets a test add the same one twice.
    ui::SaveButton& AddTile(auto save) {
        auto& tile = screen.Add<ui::SaveButton>({0, 0}, Size, std::move(save));
        const auto report = [this](const char* what) {
            return [this, what](ui::SaveButton&) { reports.emplace_back(what); };
        };
        tile.SetActionCallback(
            {report("open"), report("history"), report("author"), report("select")});
        return tile;
    }

    int CountPixels(Rgba colour) const {
        return std::ranges::count(user.manager.GetGraphics().Pixels(), colour.ToPixel());
    }

    std::vector<std::string> reports;
};

// With votes and selection switched off, the same two spots just open the save. The author's strip
// begins at row 92 - 10 = 82, so a click at 81 still opens. The check box selects the tile and the
// middle button then deselects it, both reported as "select".
TEST_F(PictureButtons, EachPartOfATileReportsItsOwnAction) {
    ui::SaveButton& tile = AddTile(SaveInfo(0, 0, 0, 0, "ada", "Dam"));
    const Point history{4, Size.Y - 24};
    const Point checkBox{Size.X - 10, 12};
    user.Click(history);
    user.Click(checkBox);
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre("open", "open"));

    tile.SetShowVotes(true);
    tile.SetSelectable(true);
    for (const Point at : {history, Point{60, Size.Y - 10}, Point{60, Size.Y - 11}, checkBox})
        user.Click(at);
    EXPECT_TRUE(tile.GetSelected());
    user.Click(Middle, ui::MiddleButton);
    EXPECT_FALSE(tile.GetSelected());
    EXPECT_THAT(reports, ElementsAre("history", "author", "open", "select", "select"));
}

TEST_F(PictureButtons, MenuFollowsTheSelection) {
    ui::SaveButton& tile = AddTile(SaveInfo(0, 0, 0, 0, "ada", "Dam"));
    tile.SetSelectable(true);
    tile.AddContextMenu(ui::SaveMenu::Online);
    // The order matters: "Deselect" is offered only after the first round has selected the tile.
    for (const char* item : {"Select", "Deselect", "View History", "More by this user", "Open"}) {
        user.Click(Middle, ui::RightButton);
        user.Click(item);
    }
    EXPECT_THAT(reports, ElementsAre("select", "select", "history", "author", "open"));
}

// With 6:4 the bars are 15 and 10 rows high, but from 7 votes on the larger one fills 32 rows and
// the other shrinks in proportion: 32 * 3 / 7 gives 13. Negative counts draw no bar, not even
// INT_MIN.
TEST_F(PictureButtons, VoteBarsAreScaledToTheLargerCount) {
    constexpr int BarWidth = 3;
    const struct {
        int up, down, upBar, downBar;
    } cases[] = {{0, 0, 0, 0},
                 {1, 0, 3, 0},
                 {6, 4, 15, 10},
                 {7, 3, 32, 13},
                 {0, 33, 0, 32},
                 {100, 50, 32, 15},
                 {INT_MAX, INT_MIN, 32, 0},
                 {-1, INT_MIN, 0, 0}};
    KillServer();
    for (const auto& [up, down, upBar, downBar] : cases) {
        // Pixels are counted over the whole screen, so the previous tile has to go first.
        screen.DiscardAll();
        AddTile(SaveInfo(1, 0, up, down, "ada", "Dam"));
        user.Frames();
        EXPECT_EQ(CountPixels({57, 187, 57}), upBar * BarWidth) << up << ':' << down;
        EXPECT_EQ(CountPixels({187, 57, 57}), downBar * BarWidth) << up << ':' << down;
    }
}

// The first tile is discarded while its request is held back, and the second must be served by
// that same request: one call in total. The path is made of the id 1 and the version 5, without
// the date 1234.
TEST_F(PictureButtons, ThumbnailIsFetchedByVersionAndOutlivesADiscardedTile) {
    server.State()->AddSave({.author = "ada", .name = "Dam"});
    SaveInfo save(1, 1234, 0, 0, "ada", "Dam");
    save.version = 5;
    server.Hold();
    AddTile(save);
    user.WaitUntil([&] { return !server.Calls().empty(); });
    screen.DiscardAll();
    AddTile(save);
    server.Release();
    user.WaitUntil([&] { return user.PixelAt(Middle) != 0; });
    EXPECT_NEAR(user.PixelAt(Middle) & 0xFF, PlainThumbnailColour & 0xFF, 4);
    ASSERT_EQ(server.Calls().size(), 1u);
    EXPECT_EQ(server.Calls()[0].path, "/static/1_5_small.mli");
}

// One wall block is enough to light the middle of the tile, and the picture must appear without a
// single request.
TEST_F(PictureButtons, LocalSaveIsDrawnWithoutTheServer) {
    auto content = std::make_unique<GameSave>(1, 1);
    content->wallMap[0][0] = WL_WALL;
    SaveFile file("stamp");
    file.SetGameSave(std::move(content));
    AddTile(std::move(file));
    user.WaitUntil([&] { return user.PixelAt(Middle) != 0; });
    EXPECT_TRUE(server.Calls().empty());
}

TEST_F(PictureButtons, AvatarArrivesAndAnswersOnlyToAWholeLeftClick) {
    SignInAs("ada");
    int clicks = 0;
    screen.Add<ui::AvatarButton>({0, 0}, {26, 26}, "ada", [&] { ++clicks; });
    user.WaitUntil([&] { return user.PixelAt({13, 13}) != 0; });
    user.Click(Point{13, 13}, ui::RightButton);
    // The press happens outside the button and only the release inside, which must not count as a
    // click.
    user.Drag({100, 100}, {13, 13});
    EXPECT_EQ(clicks, 0);
    user.Click(Point{13, 13});
    EXPECT_EQ(clicks, 1);
}

} // namespace
