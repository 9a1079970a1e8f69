// The game's current save, its clipboard and stamps, and what it hears from the save server.
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "client/http/Http.h"
#include "support/game/BottomBarPoints.h"
#include "support/game/GameScreen.h"
#include "support/server/StandInServer.h"
#include "util/Files.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

struct Saves : GameScreen {
    /// The field as it is, read back from its bytes as a real file's save would be.
    SaveFile FieldAsFile(const std::string& name) {
        SaveFile file(name);
        // The new save is built from bytes, and those bytes are what the test of a damaged save
        // cuts short.
        file.SetGameSave(std::make_unique<GameSave>(Sim().SaveWhole()->Serialise()));
        return file;
    }
};

TEST_F(Saves, CutMovesARegionAndUndoReturnsToJustAfterThePaste) {
    Put(PT_METL, {41, 42});
    Put(PT_METL, {60, 42});
    // The region holds the metal at (41, 42) but not the one at (60, 42), so one of the two stays.
    Game().CutRegion({40, 40}, {47, 47});
    EXPECT_EQ(Count(PT_METL), 1);

    Game().LoadClipboard();
    // The metal lay 1 right of and 2 below the region's corner. The shift adds 1 to the right, so
    // a paste at (200, 100) puts it at (202, 102).
    Game().TranslateSave({1, 0});
    Game().PlaceSave({200, 100});
    // The second round shows that an undo does not use up the state it returns to.
    for (int again = 0; again < 2; ++again) {
        Put(PT_DUST, {300, 100});
        Game().PopUndo();
        user.Frames();
        EXPECT_EQ(Count(PT_DUST), 0);
        EXPECT_EQ(TypeAt({202, 102}), PT_METL);
    }
}

TEST_F(Saves, NewestStampIsReadyInTheNextGameAndCarriesItsPause) {
    Put(PT_METL, {41, 42});
    Game().SetPaused(true);
    // The corners come in reverse, yet the metal has to land at (201, 102) below, 1 and 2 from the
    // upper left one. An empty name would mean failure.
    EXPECT_NE(Game().StoreStampRegion({47, 47}, {40, 40}), "");

    Start();
    Game().LoadStamp();
    Game().PlaceSave({200, 100});
    user.Frames();
    EXPECT_EQ(TypeAt({201, 102}), PT_METL);
    EXPECT_TRUE(Model().IsPaused());
}

TEST_F(Saves, StampThatCannotBeWrittenIsReported) {
    // A file takes the name that the stamps' folder needs, so the folder cannot be made.
    ASSERT_TRUE(WriteFileSafely("stamps", AsBytes("in the folder's way")));
    EXPECT_EQ(Game().StoreStampRegion({40, 40}, {47, 47}), "");
    EXPECT_TRUE(user.Shows("Could not create stamp"));
}

TEST_F(Saves, LoadingOpensTheEdgesAndNeverUnpauses) {
    // Taken before the edges turn solid and the game pauses, so loading it must open the border
    // yet leave the pause alone.
    const SaveFile file = FieldAsFile("empty.cms");
    Model().SetEdgeMode(EDGE_SOLID);
    Game().SetPaused(true);
    Game().UseLocalSave(file);
    EXPECT_TRUE(Model().IsPaused());
    EXPECT_EQ(Sim().wallMap[0][0], WL_NONE);

    Game().SwitchGravity();
    // Clearing drops the save and its open border: the model's solid edges are walled again, and
    // gravity goes back to vertical.
    Game().ClearSim();
    EXPECT_FALSE(Model().LocalSave());
    EXPECT_EQ(Sim().wallMap[0][0], WL_WALL);
    EXPECT_EQ(Sim().gravityMode, GRAVITY_VERTICAL);
}

TEST_F(Saves, SavingInPlaceKeepsTheSettingsAndIsWhatReloads) {
    Game().UseLocalSave(FieldAsFile("Saves/mine.cms"));
    Put(PT_METL, {50, 50});
    Game().SwitchGravity();
    Game().SwitchAir();
    Game().ToggleAHeat();
    Game().ToggleNewtonianGravity();
    Sim().legacyHeat = Sim().paused = true;
    Sim().waterEqualisation = 1;
    user.KeyDown(ui::key::LeftCtrl);
    user.Click(bar::SaveAsCurrent);
    user.KeyUp(ui::key::LeftCtrl);

    Put(PT_METL, {60, 50});
    user.Click(bar::Reload);
    // One, not two or none: the metal at (60, 50) came after the saving, and the save first opened
    // held no metal.
    EXPECT_EQ(Count(PT_METL), 1);

    // Both are switched back before the new game, so that finding them on below is the file's
    // doing.
    Game().ToggleAHeat();
    Game().ToggleNewtonianGravity();
    Start();
    SaveFile written("Saves/mine.cms");
    written.SetGameSave(std::make_unique<GameSave>(Client::LoadFile("Saves/mine.cms")));
    Game().UseLocalSave(written);
    EXPECT_EQ(Count(PT_METL), 1);
    EXPECT_EQ(Sim().gravityMode, GRAVITY_OFF);
    EXPECT_EQ(Sim().air.airMode, AIR_PRESSURE_OFF);
    EXPECT_TRUE(Sim().ambientHeat && Sim().gravity.enabled && Sim().legacyHeat);
    EXPECT_TRUE(Sim().waterEqualisation && Sim().paused);
}

TEST_F(Saves, FailedSaveIsReportedAndLeavesTheOldContent) {
    Game().UseLocalSave(FieldAsFile("no such folder/mine.cms"));
    Put(PT_METL, {50, 50});
    Game().OpenLocalSaveWindow(true);
    EXPECT_TRUE(user.Shows("Unable to write save file."));
    user.Press(ui::key::Return);
    // Reloading must bring back the empty field; metal left here would mean that the failed save
    // had replaced the old content.
    user.Press('r', ui::modifier::Ctrl);
    EXPECT_EQ(Count(PT_METL), 0);
}

TEST_F(Saves, SaveThatCannotBeReadChangesNothing) {
    Put(PT_METL, {50, 50});
    Game().UseLocalSave(FieldAsFile("good.cms"));
    const SaveFile damaged = FieldAsFile("damaged.cms");
    // Cut to 20 bytes, the save cannot be read but keeps its file name, so the name checked below
    // tells which save is current.
    damaged.GetGameSave()->sourceData.resize(20);

    EXPECT_FALSE(Game().UseLocalSave(damaged));
    EXPECT_TRUE(user.Shows("Cannot open save"));
    EXPECT_EQ(Model().LocalSave()->GetFileName(), "good.cms");
    EXPECT_EQ(Count(PT_METL), 1);
}

TEST_F(Saves, UploadingAndTaggingSayWhatIsMissing) {
    Game().SaveAsCurrent();
    EXPECT_TRUE(user.Shows("You need to login to upload saves."));
    Game().OpenTags();
    EXPECT_TRUE(user.Shows("No save open"));
}

struct ServerNews : GameScreen {
    ServerNews() {
        client.StorePref("SaveServerHost", server.Host());
        // 600'000 milliseconds are ten minutes, so that a slow run is not taken for a stalled
        // connection.
        HttpStartUp({.stallMilliseconds = 600'000});
    }

    // Built before the constructor's body runs, which asks it for its host.
    StandInServer server;
};

TEST_F(ServerNews, OnlyASignedInPlayerVotesAndOnlyOnce) {
    Community::Save upload;
    upload.author = server.State()->AddUser("ada", "secret").Session().UserName;
    const int id = server.State()->AddSave(upload).id;
    Game().UseOnlineSave(SaveInfo(id, 0, 0, 0, "ada", "Lighthouse"));
    Game().Vote(1);

    const UserSession session = server.State()->AddUser("bo", "secret").Session();
    client.SetUserSession(session);
    user.Click(bar::VoteDown);
    // The second vote must neither open an error nor turn the -1 into 1.
    Game().Vote(1);
    EXPECT_TRUE(View().IsOnTop());
    EXPECT_EQ(server.State()->saves.at(id).voters.at("bo"), -1);
    EXPECT_EQ(Model().OnlineSave()->GetVote(), -1);

    // The server has no save with this number, so the vote fails and must leave the save's own
    // vote at 0.
    Game().UseOnlineSave(SaveInfo(id + 1, 0, 0, 0, "ada", "Gone"));
    Game().Vote(1);
    EXPECT_TRUE(user.Shows("Error while voting"));
    EXPECT_EQ(Model().OnlineSave()->GetVote(), 0);
}

TEST_F(ServerNews, NotificationsOpenTheirLinkOrOfferTheUpdate) {
    server.State()->notifications = {{"Contest!", "http://127.0.0.1/contest"}};
    server.State()->update = {.File = "/Updates/vexel", .Major = 88, .Minor = 3, .Build = 280};
    client.StartUp("");
    user.WaitUntil([&] { return Model().Notifications().size() == 2; });

    user.Click("Contest!");
    EXPECT_THAT(user.openedUris, ElementsAre("http://127.0.0.1/contest"));
    user.Click("A new version is available - click here to update");
    EXPECT_THAT(user.Texts(),
                testing::Contains(testing::EndsWith("Current version:\n 88.2 Stable, Build 272\n"
                                                    "New version:\n 88 3 Stable, Build 280")));
}

} // namespace
