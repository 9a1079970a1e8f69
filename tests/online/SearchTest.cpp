// The save search and the preview, by keys and clicks.
#include "client/SaveInfo.h"
#include "dialogs/Prompts.h"
#include "interface/AvatarButton.h"
#include "interface/CopyTextButton.h"
#include "interface/SaveButton.h"
#include "online/OnlineScreen.h"
#include "online/PreviewView.h"
#include "online/ProfileActivity.h"
#include "online/SearchView.h"
#include "support/game/BottomBarPoints.h"
#include "support/server/Demonstration.h"
#include "util/Text.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr ui::Point FavouritesButton{474, 18};
constexpr ui::Point SearchField{200, 18};

// The helpers that start a search end in AwaitResults, so that the tiles looked at afterwards
// belong to the finished answer.
struct Search : OnlineScreen {
    void OpenSearch() {
        Game().ShowSaveSearch();
        AwaitResults();
    }
    // Returns almost at once when nothing is loading, so the search must already have begun: a
    // caller that relies on the typing pause has to let it run out first.
    void AwaitResults() {
        user.WaitUntil([&] { return user.Top<SearchView>() && !user.Shows("Loading..."); });
        user.Frames();
    }
    void ClickAndAwait(const auto& target) {
        user.Click(target);
        AwaitResults();
    }

    std::vector<int> ListedIds() {
        std::vector<int> ids;
        for (const ui::SaveButton* tile : user.All<ui::SaveButton>())
            ids.push_back(tile->GetSave()->GetID());
        return ids;
    }
    ui::SaveButton& Tile(int index) { return *user.All<ui::SaveButton>().at(index); }
    // A middle click marks a tile without opening its preview. The buttons for favouring, hiding
    // and deleting then act on the marked tiles.
    void SelectAll() {
        for (const ui::SaveButton* tile : user.All<ui::SaveButton>())
            user.Click(*tile, ui::MiddleButton);
    }
    ui::Button& Button(std::string_view text) { return user.Find<ui::Button>(text); }
    // Counts the requests for the list of saves; the tags are asked for under another path.
    std::size_t Searches() { return server.Calls("/Browse.json").size(); }
    void AwaitGame() {
        user.WaitUntil([&] { return View().IsOnTop(); });
    }
};

// Votes fall from 99 for save 1 to 64 for save 36, so the order by votes is that of the ids and
// the order by date is its reverse. The first page has fifteen tiles, and 36 in fifteens make the
// 3 pages of its caption. The second page has no tags and counts by twenty, so it starts at 21.
TEST_F(Search, PagesSortsAndIsFoundAsItWasLeft) {
    for (int i = 1; i <= 36; ++i)
        server.State()->AddSave({.author = "ada", .name = "Dune", .votesUp = 100 - i});
    OpenSearch();
    EXPECT_THAT(ListedIds(), SizeIs(15));
    EXPECT_EQ(Tile(14).Position, (ui::Point{502, 311}));
    EXPECT_TRUE(user.Shows("Page 1 of 3"));

    ClickAndAwait("Next \x95");
    EXPECT_EQ(ListedIds().front(), 21);
    EXPECT_FALSE(user.Shows("\boPopular Tags:"));
    ClickAndAwait("By votes");
    EXPECT_THAT(ListedIds(), SizeIs(20));
    EXPECT_EQ(ListedIds().front(), 36);
    // 36 saves in twenties are 2 pages. The first step down goes to page 2; the second finds no
    // page after it and must not search.
    for (int step = 0; step < 2; ++step) {
        user.Wheel({300, 200}, -1);
        AwaitResults();
    }

    user.Press(ui::key::Escape);
    ASSERT_TRUE(View().IsOnTop());
    OpenSearch();
    EXPECT_TRUE(user.Shows("Page 2 of 2") && user.Shows("By date"));
    // One search each for the opening, the next page, the new order and the wheel. Opening the
    // screen again made none, as it kept its list.
    EXPECT_EQ(Searches(), 4u);
}

// Three letters make no search, even after 60 frames. From the fourth on, each key starts the
// pause afresh: 25 frames after "e" and 25 after "s" are each too short, though they make 50
// together. 15 more bring it to 40 since the last key, which is enough.
TEST_F(Search, TypingSearchesAfterAPauseAndFromFourCharacters) {
    const int dune = Publish("ada", "Dunes");
    Publish("ada", "Dunlin");
    OpenSearch();
    user.Click(SearchField);
    user.Type("dun");
    user.Frames(60);
    user.Type("e");
    user.Frames(25);
    user.Type("s");
    user.Frames(25);
    EXPECT_THAT(ListedIds(), SizeIs(2));

    user.Frames(15);
    AwaitResults();
    EXPECT_THAT(ListedIds(), ElementsAre(dune));
    // The opening and the typed word. A search for "dun" would have listed both saves as well, so
    // this count is what rules it out.
    EXPECT_EQ(Searches(), 2u);

    user.Type("x");
    user.Press(ui::key::Return);
    AwaitResults();
    EXPECT_TRUE(user.Shows("\boNo saves found"));
}

TEST_F(Search, TagsAndTileMenusSearchAtOnce) {
    const int first = Publish("ada", "One");
    const int second = Publish("bob", "Two");
    server.State()->saves.at(second).tags = {"lava"};
    OpenSearch();
    WaitFor("lava");
    ClickAndAwait("lava");
    EXPECT_THAT(ListedIds(), ElementsAre(second));

    // This click empties the search, so both saves are listed again and tile 0 is ada's. With the
    // tag still in force it would be bob's.
    ClickAndAwait(ui::Point{458, 18});
    EXPECT_THAT(server.Calls("/Browse/Tags"), SizeIs(1));
    user.Click(Tile(0), ui::RightButton);
    ClickAndAwait("More by this user");
    EXPECT_TRUE(user.Shows("user:ada"));
    EXPECT_THAT(ListedIds(), ElementsAre(first));
}

TEST_F(Search, OpensASaveThroughThePreviewOrWithCtrlAtOnce) {
    Publish("ada", "One");
    const int second = Publish("bob", "Two");
    OpenSearch();
    user.Click(Tile(0));
    WaitFor("One");
    user.Press(ui::key::Escape);
    EXPECT_TRUE(user.Top<SearchView>());
    EXPECT_FALSE(Model().OnlineSave());

    user.KeyDown(ui::key::LeftCtrl);
    user.Click(Tile(1));
    AwaitGame();
    EXPECT_EQ(Model().OnlineSave()->GetID(), second);
    EXPECT_EQ(Count(PT_METL), 1);
    // A preview asks for the comments of its save, so a request with this id would mean that one
    // had been opened on the way.
    for (const ServerCall& call : server.Calls("/Browse/Comments"))
        EXPECT_NE(call.values.at("ID"), std::to_string(second));
}

TEST_F(Search, FavoursUnfavoursAndLeavesTheFavouritesOnSigningOut) {
    const int id = Publish("bob", "One");
    SignInAs("ada");
    OpenSearch();
    SelectAll();
    EXPECT_FALSE(Button("Delete").GetEnabled());
    ClickAndAwait("Favourite");
    ClickAndAwait(FavouritesButton);
    EXPECT_THAT(ListedIds(), ElementsAre(id));
    EXPECT_FALSE(Button("By votes").GetEnabled());
    SelectAll();
    ClickAndAwait("Unfavourite");
    EXPECT_THAT(server.State()->saves.at(id).favouredBy, IsEmpty());

    // First the user signs out with the favourites on the screen, then while they are still being
    // fetched. Both must end in the ordinary list.
    for (const bool whileSearching : {false, true}) {
        if (whileSearching) {
            SignInAs("ada");
            server.Hold("/Browse.json");
            user.Click(FavouritesButton);
        }
        client.SetUserSession({});
        server.Release();
        AwaitResults();
        // The save was unfavoured above, so the favourites would be empty; seeing it shows that
        // this is the ordinary list.
        EXPECT_THAT(ListedIds(), ElementsAre(id));
        EXPECT_TRUE(Button("By votes").GetEnabled());
        for (const ui::Button* button : user.All<ui::Button>())
            EXPECT_FALSE(button->GetToggleState());
    }
}

TEST_F(Search, UnpublishingStopsAtAFailureWhileDeletingGoesOnAndThenReportsIt) {
    for (const char* name : {"One", "Two", "Three"})
        Publish("ada", name);
    SignInAs("ada");
    OpenSearch();
    ClickAndAwait("My Own");
    // Save 2 is ada's while the list is fetched, so that "My Own" includes it and it can be
    // selected. It becomes bob's before the button is clicked, and the server then refuses that
    // one change. Return renews the list for the new owner, so it must come before SelectAll.
    const auto changeAllWithTheSecondRefused = [&](const char* button, const char* question) {
        server.State()->saves.at(2).author = "ada";
        user.Press(ui::key::Return);
        AwaitResults();
        SelectAll();
        server.State()->saves.at(2).author = "bob";
        user.Click(button);
        EXPECT_TRUE(user.Shows(question));
        user.Click("Continue");
        user.WaitUntil([&] { return user.Top<ErrorMessage>(); });
    };

    changeAllWithTheSecondRefused("Unpublish", "Are you sure you want to hide 3 saves?");
    EXPECT_TRUE(user.Shows("\boFailed to hide [2], is this save yours?"));
    // Save 1 was hidden, 2 was refused and 3 was left alone. Deleting, further down, removes 1 and
    // 3 although 2 fails.
    EXPECT_FALSE(server.State()->saves.at(1).published);
    EXPECT_TRUE(server.State()->saves.at(3).published);
    user.Press(ui::key::Return);
    AwaitResults();

    changeAllWithTheSecondRefused("Delete", "Are you sure you want to delete 3 saves?");
    EXPECT_TRUE(user.Shows("\boFailed to delete [2] ..."));
    EXPECT_THAT(server.State()->saves, ElementsAre(testing::Key(2)));
}

TEST_F(Search, SlowServerDropsFurtherSearchesAndDoesNotHoldUpTheExit) {
    // With the answers held, OpenSearch would not get past its wait, so the test waits for the two
    // requests themselves: one for the saves and one for the tags.
    server.Hold();
    Game().ShowSaveSearch();
    user.WaitUntil([&] { return server.Calls().size() == 2; });
    user.Click(SearchField);
    user.Type("x");
    user.Press(ui::key::Return);
    EXPECT_TRUE(user.Shows("Loading..."));
    EXPECT_TRUE(user.Shows("\boPopular Tags:"));
    EXPECT_FALSE(Button("By votes").GetEnabled());
    Quit();
    EXPECT_EQ(Searches(), 1u);
}

TEST_F(Search, DeadServerIsNamedInTheSearchAndInThePreview) {
    const std::string message = std::string("\bo") + NoConnection;
    KillServer();
    OpenSearch();
    EXPECT_TRUE(user.Shows(message));
    user.Screenshot("search-dead");
    user.Press(ui::key::Escape);

    Game().ShowSavePreview(1, 0, true);
    WaitFor(message);
    user.Frames(30);
    user.Screenshot("preview-dead");
    const ui::Window& preview = *user.Top<PreviewView>();
    // The point 100 left of the preview's middle and 25 above it is where the frame of a loading
    // notice would be; black there means that none was drawn.
    const ui::Point noticeFrame = preview.Position + preview.Size / 2 - ui::Point{100, 25};
    EXPECT_EQ(user.PixelAt(noticeFrame), 0u) << "no loading notice";
    user.Press(ui::key::Escape);
    EXPECT_TRUE(View().IsOnTop());
}

TEST_F(Search, EachListFailsForItsOwnReason) {
    // Entries in files take the place of the server's own answers. First the tags can't be read
    // while the list of saves is valid but empty, then the other way round; assigning the whole
    // map below also removes this entry.
    server.State()->files["/Browse/Tags.json"] = "not an answer";
    OpenSearch();
    EXPECT_TRUE(user.Shows("\boNo saves found"));

    const int id = Publish("ada", "One");
    server.State()->saves.at(id).tags = {"lava"};
    server.State()->files = {{"/Browse.json", "not an answer"}};
    // While the first search's tag request is still under way no other is made, so search again
    // until one asks for the tags afresh.
    user.WaitUntil([&] {
        if (user.Shows("lava"))
            return true;
        user.Press(ui::key::Return);
        return false;
    });
    AwaitResults();
    EXPECT_TRUE(user.Shows("\boCould not read response"));
}

TEST_F(Search, ShowsTheDemonstration) {
    AddDemonstration(server.State().community);
    client.StartUp("");
    SignInAs(DemonstrationUser);
    OpenSearch();
    WaitFor("A stand-in server: it forgets everything when it stops.");
    WaitFor("landscape");
    // A picture may be black at its very centre, so a lit point 12 pixels above it counts as well.
    const auto awaitPicture = [&](const ui::Component& widget) {
        const auto isLit = [&](int dy) {
            return user.PixelAt(Driver::CentreOf(widget) - ui::Point{0, dy}) != 0;
        };
        user.WaitUntil([&] { return isLit(0) || isLit(12); });
    };
    for (const ui::SaveButton* tile : user.All<ui::SaveButton>())
        awaitPicture(*tile);
    user.Screenshot("search");
    user.Click(Tile(1), ui::MiddleButton);
    user.Screenshot("search-selected");

    user.Click(Tile(0));
    WaitFor("Hourglass");
    WaitFor("Try it with lava.");
    for (const ui::AvatarButton* avatar : user.All<ui::AvatarButton>())
        awaitPicture(*avatar);
    user.Frames(30);
    user.Screenshot("preview");

    const ui::Point downBar = user.Top<PreviewView>()->Position + ui::Point{301, 204};
    EXPECT_EQ(user.PixelAt(downBar - ui::Point{1, 0}), 0xBB3939u) << "3 of 58 votes are 2 pixels";
    EXPECT_EQ(user.PixelAt(downBar - ui::Point{2, 0}), 0x6B0A00u);
    // The search's page caption lies under the save id and must not show beside it.
    const ui::CopyTextButton& idBox = *user.All<ui::CopyTextButton>().at(0);
    for (int x = 2; x < 40; ++x)
        for (int y = 0; y < idBox.Size.Y; ++y)
            ASSERT_EQ(user.PixelAt(idBox.GetScreenPosition() + ui::Point{idBox.Size.X + x, y}), 0u);
    user.Click(*user.All<ui::AvatarButton>().front());
    EXPECT_TRUE(user.Top<ProfileActivity>());
}

struct Preview : Search {
    void SetUp() override {
        Search::SetUp();
        id = Publish("bob", "Bolt");
    }
    // False leaves the loading to the user. With true the save goes into the game without a click,
    // once it has arrived.
    void OpenPreview() {
        Game().ShowSavePreview(id, 0, false);
        WaitFor("Bolt");
    }
    Community::Save OnServer() { return server.State()->saves.at(id); }
    ui::Textbox& CommentBox() { return *user.All<ui::Textbox>().at(0); }
    ui::ScrollPanel& Comments() { return *user.All<ui::ScrollPanel>().at(0); }

    int id = 0;
};

TEST_F(Preview, RightClickOnReloadShowsTheCurrentSave) {
    Game().UseOnlineSave(SaveInfo(id, 0, 0, 0, "bob", "An earlier name"));
    user.Click(bar::Reload, ui::RightButton);
    WaitFor("Bolt");
}

TEST_F(Preview, EachOfTwoKeepsItsOwnAnswer) {
    const int other = Publish("ada", "Nut");
    // Answers under this path are held until both previews are open, so they arrive while two are
    // waiting. The lower preview loads its save by itself: if it took the other's answer, the game
    // would end up with "Nut".
    server.Hold("/static/");
    Game().ShowSavePreview(id, 0, true);
    Game().ShowSavePreview(other, 0, false);
    server.Release();
    WaitFor("Nut");
    user.Press(ui::key::Escape);
    AwaitGame();
    EXPECT_EQ(Model().OnlineSave()->GetID(), id);
}

TEST_F(Preview, SaveThatNeverArrivesWholeLendsTheFieldNoIdentity) {
    // Two bytes that are no save. The error leaves the preview in place, and the game must not
    // take on the id of a save that it did not load.
    server.State()->saves.at(id).data = {'n', 'o'};
    Game().ShowSavePreview(id, 0, false);
    user.Press(ui::key::Return);
    WaitFor("Save file corrupt or from newer version");
    user.Press(ui::key::Return);
    ASSERT_TRUE(user.Top<PreviewView>());
    user.Press(ui::key::Escape);
    EXPECT_TRUE(View().IsOnTop());
    EXPECT_FALSE(Model().OnlineSave());
}

TEST_F(Preview, AnswersThatComeAfterItsClosingAreDropped) {
    server.Hold();
    Game().ShowSavePreview(id, 0, false);
    user.Click("Open");
    // Open has been clicked but no answer has come, so the wish to load is still pending when the
    // click outside closes the preview.
    user.WaitUntil([&] { return server.Calls().size() == 3; });
    user.Click(ui::Point{2, 2});
    ASSERT_TRUE(View().IsOnTop());
    server.Release();

    // Waiting for the new preview gives the late answers time to arrive. If the closed one still
    // acted on them, the game would have an online save.
    OpenPreview();
    EXPECT_FALSE(Model().OnlineSave());
}

TEST_F(Preview, WheelRunsThroughThePagesOfComments) {
    // Counts down because the newest comment is shown first, and the last one added is Comment 1.
    // In twenties, page 1 has 1 to 20, page 2 has 21 to 40 and page 3 has 41.
    for (int i = 41; i > 0; --i)
        server.State()->saves.at(id).comments.push_back({"ada", Format("Comment %d", i)});
    OpenPreview();
    WaitFor("Comment 20");
    const auto wheelUntil = [&](int step, const char* caption) {
        for (int turns = 0; turns < 500 && !user.Shows(caption); ++turns)
            user.Wheel(Driver::CentreOf(Comments()), step);
        ASSERT_TRUE(user.Shows(caption));
    };
    wheelUntil(-1, "Page 2 of 3");
    WaitFor("Comment 21");
    wheelUntil(-1, "Page 3 of 3");
    WaitFor("Comment 41");
    user.Wheel(Driver::CentreOf(Comments()), -1);
    EXPECT_TRUE(user.Shows("Page 3 of 3"));

    server.Hold("/Browse/Comments");
    wheelUntil(1, "Page 2 of 3");
    server.Release();
    WaitFor("Comment 40");
    // Going back up lands at the end of the earlier page, so that reading goes on from there. The
    // offset is the panel's height less the content's: for 500 of content in a panel of 322 it
    // would be -178.
    EXPECT_EQ(Comments().GetViewOffset().Y, Comments().Size.Y - Comments().InnerSize.Y);
}

TEST_F(Preview, CommentsAfterSigningInAndKeepsWhatWasRefused) {
    server.State()->AddUser("ada", "secret");
    server.State()->saves.at(id).comments = {{"bob", "First"}};
    OpenPreview();
    WaitFor("First");
    user.Click("Login to comment");
    user.Type("ada");
    user.Press(ui::key::Tab);
    user.Type("secret");
    user.Press(ui::key::Return);
    WaitFor("Submit");

    user.Click(CommentBox());
    user.Type("Wow");
    user.Press(ui::key::Return);
    user.Click("Submit");
    EXPECT_TRUE(user.Shows("Comment is too short"));
    user.Press(ui::key::Return);

    const std::string rest = ", that is by far the finest single particle of metal I have seen.";
    user.Click(CommentBox());
    user.Press(ui::key::End);
    user.Type(rest);
    user.Frames(60);
    user.Screenshot("preview-typing");
    EXPECT_GT(CommentBox().Size.Y, 24);
    EXPECT_EQ(Comments().Size.Y, CommentBox().Position.Y - 1);

    KillServer();
    user.Click("Submit");
    EXPECT_TRUE(user.Shows(NoConnection));
    user.Screenshot("preview-refused");
    user.Press(ui::key::Return);
    // The server still answers at its own host, so pointing the client back there ends the outage,
    // and the text kept in the box can be sent.
    UseHost(server.Host());
    user.Click("Submit");
    EXPECT_EQ(CommentBox().GetText(), "");
    WaitFor("Wow" + rest);
    EXPECT_EQ(Comments().Size.Y, 322);

    user.Click(CommentBox());
    // 25 times 65 characters, far more than the preview has room for. The box must not pass the
    // upper edge, nor the comments' height fall below zero.
    for (int i = 0; i < 25; ++i)
        user.Type(rest);
    user.Frames(60);
    EXPECT_GE(CommentBox().Position.Y, 0);
    EXPECT_GE(Comments().Size.Y, 0);
}

TEST_F(Preview, FavoursLinksAndReports) {
    client.StorePref("ShowAvatars", false);
    SignInAs("ada");
    OpenPreview();
    EXPECT_THAT(user.All<ui::AvatarButton>(), IsEmpty());
    user.Click("Fav");
    EXPECT_THAT(OnServer().favouredBy, ElementsAre("ada"));
    KillServer();
    user.Click("Unfav");
    EXPECT_TRUE(user.Shows("Error, could not unfav. the save, are you logged in?"));
    user.Press(ui::key::Return);
    UseHost(server.Host());

    user.Click("Open in browser");
    EXPECT_THAT(user.openedUris,
                ElementsAre("http://" + server.Host() + "/Retrolab/Browse/View.html?ID=1"));

    user.Click("Report");
    user.Click(*user.All<ui::Textbox>().at(0));
    user.Type("Stolen");
    user.Screenshot("preview-report");
    user.Click("Okay");
    EXPECT_THAT(OnServer().reports, ElementsAre("Stolen"));
    EXPECT_TRUE(user.Shows("Report submitted"));
    user.Press(ui::key::Return);
    EXPECT_TRUE(View().IsOnTop());
}

} // namespace
