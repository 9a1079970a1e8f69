// Saves and stamps on this computer, through the screens that write and browse them.
#include "dialogs/LocalSaves.h"
#include "dialogs/Prompts.h"
#include "interface/ProgressBar.h"
#include "interface/SaveButton.h"
#include "interface/Textbox.h"
#include "support/game/BottomBarPoints.h"
#include "support/game/GameScreen.h"
#include "util/Files.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Writes saves and stamps into the test's own folder, then finds them again through the browsers
// as a player would. Browsing holds what both kinds share, the tiles on screen and a block of
// metal to store; LocalSaves and Stamps add the steps of their own dialogs. Listings and
// thumbnails are finished some time after the screen opens, so tests wait for a visible sign of
// them before reading tiles or pixels. Results are checked on three levels: the screen, the files
// and the model.
struct Browsing : GameScreen {
    std::vector<ui::SaveButton*> Tiles() { return user.All<ui::SaveButton>(); }
    std::vector<std::string> TileNames() {
        std::vector<std::string> names;
        for (const ui::SaveButton* tile : Tiles())
            names.push_back(tile->GetSaveFile()->GetDisplayName());
        return names;
    }
    /// A block of metal, large enough to show in a thumbnail.
    void PutBlock() {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                Put(PT_METL, {x, y});
    }
};

struct LocalSaves : Browsing {
    /// Ctrl turns the bottom bar's buttons from the server to this computer.
    void ClickWithCtrl(ui::Point button) {
        user.KeyDown(ui::key::LeftCtrl);
        user.Click(button);
        user.KeyUp(ui::key::LeftCtrl);
    }
    void OpenSaveDialog() { ClickWithCtrl(bar::SaveAsNew); }
    void OpenBrowser() {
        // The listing goes on after the browser has opened, and tiles read before its end would be
        // incomplete.
        ClickWithCtrl(bar::Search);
        AwaitListing();
    }
    void AwaitListing() {
        // A progress bar is on screen for as long as a listing runs, so its absence marks the end.
        user.WaitUntil([this] { return user.All<ui::ProgressBar>().empty(); });
    }

    void Enter(std::string_view name) {
        // Selecting all and deleting comes first because the box may already hold a name, such as
        // that of the last save. An empty name therefore leaves the box empty.
        user.Press('a', ui::modifier::Ctrl);
        user.Press(ui::key::Backspace);
        user.Type(name);
        user.Press(ui::key::Return);
    }
    // Also closes the message, so that the next keys reach the screen beneath it.
    void ExpectError(std::string_view message) {
        EXPECT_TRUE(user.Shows(message)) << message;
        user.Press(ui::key::Return);
    }
    void ChooseFromMenu(std::string_view name, std::string_view item) {
        const auto names = TileNames();
        // Tiles and names have the same order, so the name's position picks the tile. For an
        // unknown name the position equals the size and at() throws.
        user.Click(*Tiles().at(std::ranges::find(names, name) - names.begin()), ui::RightButton);
        user.Click(item);
    }

    static void WriteSaves(const std::vector<std::string>& names, ByteView content) {
        MakeFolder("Saves");
        // A failed ASSERT leaves only this helper; the calling test goes on.
        for (const std::string& name : names)
            ASSERT_TRUE(WriteFileSafely("Saves/" + name + ".cms", content));
    }
    void WriteNumberedSaves(int count) {
        const Bytes content = Sim().SaveWhole()->Serialise();
        for (int number = 0; number < count; ++number)
            WriteSaves({"Save number " + std::to_string(number)}, content);
    }
};

TEST_F(LocalSaves, PaintSaveClearOpenBringsTheSameFieldBack) {
    const auto field = [this] {
        std::vector<int> types;
        for (int y = 0; y < FieldHeight; ++y)
            for (int x = 0; x < FieldWidth; ++x)
                types.push_back(TypeAt({x, y}));
        return types;
    };
    Choose("DEFAULT_PT_METL");
    user.Drag({100, 100}, {400, 250});
    const std::vector<int> painted = field();
    // A line from x = 100 to x = 400 covers at least 301 cells. Without this check, two empty
    // fields would pass as equal at the end.
    ASSERT_GT(Count(PT_METL), 300);

    OpenSaveDialog();
    const ui::Point thumbnailFrame{212, 200};
    // The thumbnail is drawn after the dialog has opened, and until then this pixel is black.
    user.WaitUntil([&] { return user.PixelAt(thumbnailFrame) != 0; });
    user.Screenshot("save-dialog");
    // The dot in the name is kept: ".cms" is added after it for the file, and only that ending is
    // dropped again on the tile.
    Enter("my rod.v2");
    EXPECT_EQ(Model().LocalSave()->GetFileName(), "Saves/my rod.v2.cms");

    user.Click(bar::Clear);
    EXPECT_EQ(Count(PT_METL), 0);
    OpenBrowser();
    EXPECT_THAT(TileNames(), ElementsAre("my rod.v2"));
    user.Click(*Tiles().at(0));
    EXPECT_TRUE(View().IsOnTop());
    EXPECT_TRUE(field() == painted);
}

TEST_F(LocalSaves, OverwritingAsksFirst) {
    OpenSaveDialog();
    Enter("pond");
    const auto first = ReadWholeFile("Saves/pond.cms");
    ASSERT_TRUE(first);

    // Changes the field, so that a file which was really overwritten differs from the first one.
    Put(PT_METL, {50, 50});
    OpenSaveDialog();
    // The dialog opens with the name of the last save filled in, so Return alone asks for the same
    // file.
    user.Press(ui::key::Return);
    EXPECT_TRUE(user.Shows("Are you sure you wish to overwrite\nSaves/pond.cms"));
    user.Click("Cancel");
    EXPECT_EQ(ReadWholeFile("Saves/pond.cms"), first);

    // Cancelling has closed only the question; the dialog beneath is still open and can save
    // again.
    user.Click("Save");
    user.Click("Continue");
    EXPECT_NE(ReadWholeFile("Saves/pond.cms"), first);
    EXPECT_TRUE(View().IsOnTop());
}

TEST_F(LocalSaves, NameThatCannotBeUsedLeavesTheDialogOpen) {
    OpenSaveDialog();
    Enter("");
    ExpectError("You must specify a filename.");
    Enter("../outside");
    ExpectError("Unable to write save file.");
    EXPECT_FALSE(PathExists("outside.cms"));

    // On POSIX systems this removes an empty folder, and no save has been written into it yet. A
    // plain file then takes the name, so the folder cannot be made.
    std::remove("Saves");
    ASSERT_TRUE(WriteFileSafely("Saves", AsBytes("in the folder's way")));
    Enter("pond");
    ExpectError("Unable to write save file.");
    EXPECT_TRUE(user.Shows("Save to computer:"));
    EXPECT_EQ(Model().LocalSave(), nullptr);
}

TEST_F(LocalSaves, SaveThatCannotBeSerialisedLeavesTheOldFile) {
    const Bytes old = Sim().SaveWhole()->Serialise();
    WriteSaves({"pond"}, old);
    GameSave damaged(old);
    // Cut to 20 bytes, the save can no longer be serialised. The old file must survive that byte
    // for byte.
    damaged.sourceData.resize(20);

    EXPECT_FALSE(WriteLocalSave(damaged, "Saves/pond.cms"));
    ExpectError("Unable to write save file.");
    EXPECT_EQ(ReadWholeFile("Saves/pond.cms"), old);
}

TEST_F(LocalSaves, BrowserSkipsDamagedFilesSearchesAndScrolls) {
    WriteSaves({"broken"}, AsBytes("this is no save, though it is long enough"));
    OpenBrowser();
    EXPECT_TRUE(user.Shows("No saves found"));
    user.Press(ui::key::Escape);

    PutBlock();
    WriteNumberedSaves(13);
    OpenBrowser();
    ASSERT_EQ(Tiles().size(), 13u);
    const ui::SaveButton& last = *Tiles().back();
    EXPECT_EQ(last.Position, (ui::Point{2, 248}));
    user.Wheel({300, 200}, -20);
    // Scrolling takes several frames. It is over for this tile once its lower edge has come up to
    // y = 354 or higher.
    user.WaitUntil([&] { return last.GetScreenPosition().Y + last.Size.Y <= 354; });
    user.WaitUntil([&] { return user.PixelAt(last.GetScreenPosition() + ui::Point{13, 4}) != 0; });
    user.Screenshot("file-browser");

    user.Click(*user.All<ui::Textbox>().at(0));
    user.Type("2");
    AwaitListing();
    // The saves are numbered 0 to 12, so the digit 2 occurs in two names.
    EXPECT_THAT(TileNames(), UnorderedElementsAre("Save number 2", "Save number 12"));
}

TEST_F(LocalSaves, RenamingNeverReplacesOrLeavesTheFolderAndDeletingAsks) {
    WriteSaves({"bog", "fen"}, Sim().SaveWhole()->Serialise());
    OpenBrowser();
    const std::pair<const char*, const char*> refusals[] = {{"fen", "Could not rename file"},
                                                            {"../bog", "Could not rename file"},
                                                            {"", "No save name given"}};
    for (const auto& refusal : refusals) {
        // The menu click further down does not return before its prompts are closed, so their
        // answers are queued first: the new name, then the error that follows it.
        user.WhenBlocked([&] { Enter(refusal.first); });
        user.WhenBlocked([&] { ExpectError(refusal.second); });
        ChooseFromMenu("bog", "Rename");
        // Both files keep their names after a refusal: one target exists already, one lies outside
        // the folder and one is empty.
        EXPECT_THAT(*ListFolder("Saves"), UnorderedElementsAre("bog.cms", "fen.cms"));
    }
    user.WhenBlocked([&] { Enter("marsh"); });
    ChooseFromMenu("bog", "Rename");
    AwaitListing();

    // Cancels the deletion of marsh, which is why it is the one left at the end.
    user.WhenBlocked([&] { user.Click("Cancel"); });
    ChooseFromMenu("marsh", "Delete");
    user.WhenBlocked([&] {
        EXPECT_TRUE(user.Shows("Are you sure you want to delete fen.cms?"));
        user.Click("Confirm");
    });
    ChooseFromMenu("fen", "Delete");
    AwaitListing();
    EXPECT_THAT(TileNames(), ElementsAre("marsh"));
}

TEST_F(LocalSaves, BrowserMayBeClosedAtAnyStageOfAListing) {
    WriteNumberedSaves(40);
    // Escape comes while files are still being read, then while thumbnails are still being drawn.
    // Neither may hold up the closing or choose a save.
    for (const char* stage : {"Loading files", "Rendering thumbnails"}) {
        Game().OpenLocalBrowse();
        user.WaitUntil([&] { return user.Shows(stage); });
        user.Press(ui::key::Escape);
        EXPECT_TRUE(View().IsOnTop());
    }
    EXPECT_EQ(Model().LocalSave(), nullptr);
}

struct Stamps : Browsing {
    /// Their ids, newest first.
    std::vector<std::string> Store(int count) {
        PutBlock();
        // The region from 0 to 47 encloses the whole block of 40 by 40.
        for (int made = 0; made < count; ++made)
            client.StoreStamp(*Sim().SaveRegion(0, 0, 47, 47));
        // Empties the field again, so that metal counted later can only come from a placed stamp.
        Game().ClearSim();
        return List();
    }
    std::vector<std::string> List() { return client.StampPage(0, client.StampCount()); }
};

TEST_F(Stamps, ArePagedAndPlaced) {
    // A page holds 20 stamps, so 21 leave just the oldest on the second page.
    const std::vector<std::string> ids = Store(21);
    user.Press('k');
    EXPECT_TRUE(user.Shows("Page 1 of 2"));
    EXPECT_EQ(TileNames(), std::vector(ids.begin(), ids.begin() + 20));
    user.WaitUntil([&] { return user.PixelAt(Driver::CentreOf(*Tiles().back())) != 0; });
    user.Screenshot("stamps");
    user.Wheel({300, 20}, -2);
    EXPECT_TRUE(user.Shows("Page 2 of 2"));
    EXPECT_THAT(TileNames(), ElementsAre(ids.back()));

    user.Click(*Tiles().at(0));
    // Choosing a stamp only picks it up; the click on the field places its 1600 particles. Using
    // it has also moved it to the front of the list.
    EXPECT_EQ(Count(PT_METL), 0);
    user.Click({300, 200});
    EXPECT_EQ(Count(PT_METL), 40 * 40);
    EXPECT_EQ(List().front(), ids.back());
}

TEST_F(Stamps, ChosenWithCtrlKeepTheirPlace) {
    const std::vector<std::string> ids = Store(2);
    user.Press('k');
    user.KeyDown(ui::key::RightCtrl);
    user.Click(*Tiles().at(1));
    // Ctrl must still be held during the click. Without it, the chosen stamp would move to the
    // front.
    user.KeyUp(ui::key::RightCtrl);
    EXPECT_NE(Model().PlaceSave(), nullptr);
    EXPECT_EQ(List(), ids);
}

TEST_F(Stamps, SelectedOnSeveralPagesAreDeletedAfterAQuestion) {
    const std::vector<std::string> ids = Store(21);
    user.Press('k');
    EXPECT_FALSE(user.Shows("Delete"));
    // The second middle click on tile 1 takes it out of the selection again, which leaves one
    // stamp.
    for (const int tile : {0, 1, 1})
        user.Click(*Tiles().at(tile), ui::MiddleButton);
    user.Click("Delete");
    EXPECT_TRUE(user.Shows("Are you sure you want to delete 1 stamp?"));
    user.Click("Cancel");

    // Cancelling and turning the page both keep the selection, so the oldest stamp on page 2
    // becomes the second one.
    user.Wheel({300, 20}, -1);
    user.Click(*Tiles().at(0), ui::MiddleButton);
    user.Click("Delete");
    EXPECT_TRUE(user.Shows("Are you sure you want to delete 2 stamps?"));
    user.Click("Continue");
    // The 19 stamps left fit on one page while the browser stays on page 2, and Next does not lead
    // further. Turning back shows the list without its first and last ids.
    user.WaitUntil([&] { return user.Shows("Page 2 of 1"); });
    EXPECT_FALSE(user.Shows("Delete"));
    user.Click("Next \x95");
    EXPECT_TRUE(user.Shows("Page 2 of 1"));
    user.Wheel({300, 20}, 1);
    EXPECT_EQ(TileNames(), std::vector(ids.begin() + 1, ids.end() - 1));
}

TEST_F(Stamps, RescanFindsAStrayFileAndADamagedOnePlacesNothing) {
    MakeFolder("stamps");
    ASSERT_TRUE(WriteFileSafely("stamps/0123456789.stm", AsBytes("damaged")));
    user.Press('k');
    // The browser shows the stored list of stamps and not the folder, so a stray file appears only
    // after a rescan. The rescan lists it despite its damaged content.
    EXPECT_TRUE(Tiles().empty());
    user.Click("Rescan");
    user.Click("Continue");
    EXPECT_THAT(TileNames(), ElementsAre("0123456789"));
    user.Click(*Tiles().at(0));
    EXPECT_TRUE(View().IsOnTop());
    EXPECT_EQ(Model().PlaceSave(), nullptr);
}

} // namespace
