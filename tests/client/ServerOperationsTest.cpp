/*
 * Runs the client's operations against a local test server, then feeds hand-written bodies
 * straight to the answer parsers. The fixture puts one save on the server and listens to the
 * client, writing each notice it handles into a list of strings. A test changes the server's state
 * directly, calls the client, and compares the outcome with the stored state, the recorded calls
 * or the notices heard. Start-up answers arrive through polling, so those tests wait before they
 * compare, whereas the other operations return their result at once.
 */
#include "client/Answers.h"
#include "client/http/Http.h"
#include "simulation/ElementIds.h"
#include "support/server/Online.h"

#include <climits>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

/// The reason of a failure, or "done".
std::string Outcome(const auto& result) {
    // The reason is read only on failure, and may itself be empty, as for a status answer of "{}".
    return result ? "done" : result.Error();
}

SaveInfo NewSave(const std::string& name) {
    // The description holds quotes, a line break and a line of leading dashes, so the upload test
    // can show that such text comes back unchanged.
    SaveInfo save(0, 0, 0, 0, 0, "", name, "About \"it\"\r\n--0", true, {});
    auto content = std::make_unique<GameSave>(2, 2);
    content->particles.push_back({.type = PT_SAND, .x = 3, .y = 4});
    save.SetGameSave(std::move(content));
    return save;
}

class ServerOperations : public testing::Test, public Online, public ClientListener {
protected:
    ServerOperations() {
        // This save takes ID 1, which the tests below rely on; the next upload therefore gets 2.
        server.State()->AddSave({.author = "bo", .name = "Dam", .tags = {"water"}});
        client.Subscribe(this);
    }

    void NotifySessionChanged(Client& sender) override {
        heard.push_back("session " + sender.GetUserSession().UserName);
    }
    void NotifyNewNotification(Client&, const ServerNotification& news) override {
        heard.push_back(news.Text + " at " + news.Link);
    }
    void NotifyDailyMessage(Client& sender) override {
        heard.push_back("today " + sender.GetDailyMessage());
        // The daily message marks the end of start-up because it is announced even when empty,
        // unlike an update, which is announced only if there is one.
        startedUp = true;
    }
    void NotifyUpdateAvailable(Client& sender) override {
        heard.push_back("update " + sender.GetAvailableUpdate().File);
    }

    void AwaitStartUp() {
        PollUntil([this] { return startedUp; });
    }
    Community::Save Stored(int id) { return server.State()->saves.at(id); }
    // Needs at least one recorded call, since back() on an empty container is undefined.
    ServerCall LastCall() { return server.Calls().back(); }

    // The elements of a braced list are evaluated from left to right, so the tag is attached
    // before it is dropped and the save is removed last.
    std::vector<std::string> TryEveryChange(int id) {
        return {Outcome(client.CastVote(id, 1)),       Outcome(client.PostComment(id, "Hi")),
                Outcome(client.FileReport(id, "Bad")), Outcome(client.SetFavourite(id, true)),
                Outcome(client.AttachTag(id, "tag")),  Outcome(client.DropTag(id, "tag")),
                Outcome(client.HideSave(id)),          Outcome(client.RemoveSave(id))};
    }

    std::vector<std::string> heard;
    // Stays true once set, so AwaitStartUp can wait for only the first start-up of a test.
    bool startedUp = false;
};

TEST_F(ServerOperations, SignInGivesASessionWithoutTakingItIntoUse) {
    server.State()->AddUser("ada", "").level = AccessLevel::Mod;
    server.State()->notifications = {{"Reply", "http://a"}};
    EXPECT_EQ(Outcome(client.SignIn("ada", "wrong")), "Username or password incorrect");

    const Result<UserSession> session = client.SignIn("ada", "");
    EXPECT_EQ(*session, server.State()->users.at("ada").Session());
    EXPECT_EQ(LastCall().values["Hash"], "4eaf5b1902e0b85c1e636df14fe8f145");
    // The single entry shows that the refused attempt brought no news, and that the successful one
    // announced no change of session.
    EXPECT_THAT(heard, ElementsAre("Reply at http://a"));
    EXPECT_FALSE(client.GetUserSession().IsSignedIn());
}

TEST_F(ServerOperations, StartUpRevokesAStaleSessionAndThenTellsTheNews) {
    SignInAs("ada");
    // Changing the password on the server makes the session that the client still holds invalid.
    server.State()->users.at("ada").password = "changed";
    server.State()->notifications = {{"One", "a"}, {"Two", "b"}};
    server.State()->dailyMessage = "Hello";
    server.State()->update = {.File = "/new", .Major = 89};
    client.StorePref(Client::JustUpdatedPreference, true);
    client.StartUp("");
    AwaitStartUp();
    // The first entry comes from SignInAs, the second, with its empty name, from start-up dropping
    // the session. The news follows only after that.
    EXPECT_THAT(heard, ElementsAre("session ada", "session ", "One at a", "Two at b", "today Hello",
                                   "update /new"));
    // With true as the fallback, this passes only if start-up has stored false, not if it merely
    // removed the preference.
    EXPECT_FALSE(client.ReadPrefBool(Client::JustUpdatedPreference, true));
}

TEST_F(ServerOperations, StartUpKeepsAValidSession) {
    SignInAs("ada");
    client.StartUp("");
    AwaitStartUp();
    // No second session entry may appear, since a confirmed session is not a change.
    EXPECT_THAT(heard, ElementsAre("session ada", "today "));
}

TEST_F(ServerOperations, SlowStartUpAnswerSparesWhoeverSignedInMeanwhile) {
    server.Hold();
    client.StartUp("");
    // The request must have reached the server before ada signs in; otherwise it could carry her
    // session and the test would prove nothing.
    PollUntil([&] { return !server.Calls().empty(); });
    SignInAs("ada");
    server.Release();
    AwaitStartUp();
    // The held answer belongs to a request sent while signed out, so its verdict on the session
    // must not sign ada out.
    EXPECT_THAT(heard, ElementsAre("session ada", "today "));
}

TEST_F(ServerOperations, SaveIsUploadedFoundFetchedUnpublishedAndDeleted) {
    SignInAs("ada");
    SaveInfo save = NewSave("Dune");
    ASSERT_EQ(Outcome(client.SubmitSave(save)), "done");
    // SubmitSave writes the new ID back into the record it was given.
    const int id = save.GetID();
    EXPECT_EQ(id, 2);

    const SaveListing newest = *client.QuerySaves(0, 1, "", "date", "");
    // The total counts both saves although the page was limited to one.
    EXPECT_EQ(newest.Total, 2);
    ASSERT_EQ(newest.Saves.size(), 1u);
    EXPECT_EQ(newest.Saves[0].GetName(), "Dune");
    EXPECT_EQ(newest.Saves[0].GetUserName(), "ada");
    EXPECT_TRUE(newest.Saves[0].GetPublished());
    EXPECT_EQ(client.FetchSaveInfo(id, 0)->GetDescription(), save.GetDescription());
    EXPECT_EQ(*client.DownloadSaveBytes(id, 0), save.GetGameSave()->Serialise());

    EXPECT_TRUE(client.HideSave(id));
    // Hiding only clears the published flag; the save can still be looked up until RemoveSave.
    EXPECT_FALSE(Stored(id).published);
    EXPECT_TRUE(client.RemoveSave(id));
    EXPECT_EQ(Outcome(client.DownloadSaveBytes(id, 0)), "Not Found");
}

TEST_F(ServerOperations, ReactionsToASaveReachTheServerAndComeBack) {
    SignInAs("ada");
    EXPECT_TRUE(client.CastVote(1, -1));
    // The second vote is refused even though it differs from the first, which stays in force: 0 up
    // and 1 down below.
    EXPECT_EQ(Outcome(client.CastVote(1, 1)), "You have already voted");
    EXPECT_TRUE(client.PostComment(1, "Leaks"));
    EXPECT_TRUE(client.FileReport(1, "Copied"));
    EXPECT_TRUE(client.SetFavourite(1, true));
    // Unescaped, the & and = in this tag would be read as a further parameter and the # would cut
    // off the rest.
    EXPECT_THAT(*client.AttachTag(1, "a&Op=delete #"), ElementsAre("water", "a&Op=delete #"));
    EXPECT_THAT(*client.DropTag(1, "water"), ElementsAre("a&Op=delete #"));

    const SaveInfo save = *client.FetchSaveInfo(1, 0);
    // The one view is this very fetch, the first in the test.
    EXPECT_THAT(std::tuple(save.GetVote(), save.GetVotesUp(), save.GetVotesDown(), save.comments,
                           save.views, save.favourite, save.date),
                FieldsAre(-1, 0, 1, 1, 1, true, Stored(1).date));
    EXPECT_THAT(save.GetTags(), ElementsAre("a&Op=delete #"));
    EXPECT_THAT(Stored(1).reports, ElementsAre("Copied"));
    // "water" is gone from the list because the only save that carried it has dropped it.
    EXPECT_THAT(*client.FetchTagList(0, 9, ""),
                FieldsAre(ElementsAre(FieldsAre("a&Op=delete #", 1)), 1));

    EXPECT_EQ(client.QuerySaves(0, 20, "", "votes", "Favourites")->Total, 1);
    EXPECT_TRUE(client.SetFavourite(1, false));
    EXPECT_EQ(client.QuerySaves(0, 20, "", "votes", "Favourites")->Total, 0);
}

TEST_F(ServerOperations, ReadsUseTheExactTargetAndAuthenticateOnlyWhereNeeded) {
    SignInAs("ada");
    // The argument is evaluated before the body runs, so LastCall is the request that this
    // operation has just sent. Its result is ignored.
    const auto sent = [this](const auto&) {
        return LastCall().target + (LastCall().userId.empty() ? "" : " signed");
    };
    // Sorting by votes adds nothing to the query, whereas sorting by date appends "sort:date" to
    // the search words.
    EXPECT_EQ(sent(client.QuerySaves(20, 5, "", "votes", "")),
              "/Browse.json?Start=20&Count=5&Search_Query= signed");
    // With a category and no search words, Search_Query is left out instead of being sent empty.
    EXPECT_EQ(sent(client.QuerySaves(0, 5, "", "", "by:a")),
              "/Browse.json?Start=0&Count=5&Category=by%3Aa signed");
    EXPECT_EQ(sent(client.QuerySaves(0, 5, "sand", "date", "")),
              "/Browse.json?Start=0&Count=5&Search_Query=sand%20sort%3Adate signed");
    EXPECT_EQ(sent(client.FetchTagList(0, 5, "a b")),
              "/Browse/Tags.json?Start=0&Count=5&Search_Query=a%20b");
    // A date of 0 stands for no particular version and is left out of the target; 5 is sent along.
    EXPECT_EQ(sent(client.FetchSaveInfo(1, 0)), "/Browse/View.json?ID=1 signed");
    EXPECT_EQ(sent(client.FetchSaveInfo(1, 5)), "/Browse/View.json?ID=1&Date=5 signed");
    EXPECT_EQ(sent(client.DownloadSaveBytes(1, 5)), "/static/1_5.cms");
    EXPECT_EQ(sent(client.DownloadScript("a&b", "c")), "/GetScript.api?Author=a%26b&Filename=c");
}

TEST_F(ServerOperations, ChangesFailWithTheirOwnReason) {
    using testing::Each;
    SaveInfo save = NewSave("Dune");
    EXPECT_THAT(TryEveryChange(1), Each("Not authenticated"));
    EXPECT_EQ(Outcome(client.SubmitSave(save)), "Not authenticated");

    SignInAs("ada");
    SaveInfo empty(0, 0, 0, 0, "ada", "Nothing");
    EXPECT_EQ(Outcome(client.SubmitSave(empty)), "Empty game save");
    // Being signed out and having nothing to upload are both noticed by the client before it sends
    // a request. SignInAs leaves no recorded call either.
    EXPECT_THAT(server.Calls(), IsEmpty());

    EXPECT_THAT(TryEveryChange(99), Each("No such save"));
    EXPECT_EQ(Outcome(client.RemoveSave(1)), "This save is not yours");

    server.State()->users.at("ada").password = "changed";
    // RemoveSave reports the session too, not the foreign owner it reported above, so the session
    // is judged first.
    EXPECT_THAT(TryEveryChange(1), Each("Your session is not valid"));
    EXPECT_EQ(Outcome(client.SubmitSave(save)), "Your session is not valid");

    // Replaces the answer to a vote with an empty body, which holds no reason to report.
    server.State()->files["/Vote.api"] = "";
    EXPECT_EQ(Outcome(client.CastVote(1, 1)), "OK") << "the text of status 200";

    KillServer();
    EXPECT_THAT(TryEveryChange(1),
                Each("Internal Client Error: could not connect to the save server"));
}

TEST(Answers, AnythingButOneJsonValueOfTheRightKindIsUnreadable) {
    // In turn: no JSON, a value cut short, two values, and whole values that are not objects.
    for (const char* body : {"<html>", "{\"Status\": 1", "{} {}", "null", "1", "[]"}) {
        const std::vector outcomes = {
            Outcome(ParseStartUp(body)),     Outcome(ParseSignIn(body)),
            Outcome(ParseSaveListing(body)), Outcome(ParseTagListing(body)),
            Outcome(ParseSaveInfo(body)),    Outcome(ParseUserInfo(body)),
            Outcome(ParseStatus(body)),      Outcome(ParseTagEdit(body))};
        EXPECT_THAT(outcomes, testing::Each("Could not read response")) << body;
    }
    // Comments are the exception: their answer is an array, so an object is refused and an empty
    // array is a valid, empty list.
    EXPECT_FALSE(ParseComments("{}"));
    EXPECT_THAT(*ParseComments("[]"), IsEmpty());
}

TEST(Answers, MembersOfTheWrongKindAreEmptyAndNumbersSaturate) {
    // A number in quotes gives 0, a number as a name gives "", 2.9 is cut to 2, and 1 does not
    // count as true. A tag of the wrong kind stays in the list as an empty string.
    const SaveInfo save = *ParseSaveInfo(R"({"ID": "7", "Name": 7, "ScoreUp": 1e99,
        "ScoreDown": -1e99, "Views": 2.9, "Published": 1, "Tags": [1, "a"]})");
    EXPECT_THAT(std::tuple(save.GetID(), save.GetName(), save.GetVotesUp(), save.GetVotesDown(),
                           save.views, save.GetPublished(), save.GetTags()),
                FieldsAre(0, "", INT_MAX, INT_MIN, 2, false, ElementsAre("", "a")));
    // The count survives although the list is of the wrong kind and so comes out empty.
    EXPECT_THAT(*ParseSaveListing(R"({"Count": 3, "Saves": {"ID": 1}})"), FieldsAre(IsEmpty(), 3));
    EXPECT_THAT(*ParseComments("[5]"), ElementsAre(FieldsAre(0, "", "", "")));
    EXPECT_THAT(*ParseUserInfo(R"({"User": []})"), FieldsAre(0, 0, "", "", ""));
    EXPECT_FALSE(ParseStartUp(R"({"Session": 1})")->sessionIsValid);
}

TEST(Answers, EachOperationJudgesSuccessItsOwnWay) {
    // The body is readable but has no status, so it fails without a reason.
    EXPECT_EQ(Outcome(ParseStatus("{}")), "");
    EXPECT_TRUE(ParseStatus(R"({"Status": 1.9})"));
    EXPECT_FALSE(ParseStatus(R"({"Status": 2})"));
    // The body that passed as a status above is refused as a sign-in, while a tag edit accepts
    // even 0.5 and yields an empty list, as none was sent.
    EXPECT_FALSE(ParseSignIn(R"({"Status": 1.9})"));
    EXPECT_THAT(*ParseTagEdit(R"({"Status": 0.5})"), IsEmpty());

    EXPECT_EQ(*ParseUpload("OK 123\n"), 123);
    EXPECT_EQ(*ParseUpload("OK 99999999999999999999"), INT_MAX);
    // A missing number, 0 and a word are refused alike, so 0 never passes for an ID.
    for (const char* body : {"OK", "OK 0", "OK then"})
        EXPECT_EQ(Outcome(ParseUpload(body)), "Server did not return Save ID") << body;
}

TEST(Answers, UpdateIsOfferedForANewerVersionOrANewerBuild) {
    // Version 88.2 with build 272 is the boundary that is not offered. Version 88.3 is enough
    // despite build 100, and build 273 is enough despite version 1.0.
    const std::pair<std::string, bool> cases[] = {
        {R"("Major": 88, "Minor": 2, "Build": 272)", false},
        {R"("Major": 87, "Minor": 9, "Build": 272)", false},
        {R"("Major": 88, "Minor": 3, "Build": 100)", true},
        {R"("Major": 1, "Minor": 0, "Build": 273)", true},
        {"", false},
    };
    // The empty case leaves an empty object under "Stable", which must not count as an update.
    for (const auto& [release, offered] : cases)
        EXPECT_EQ(ParseStartUp(R"({"Updates": {"Stable": {)" + release + "}}}")->update.has_value(),
                  offered)
            << release;
}

} // namespace
