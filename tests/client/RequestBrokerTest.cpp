/*
 * Drives the request broker against a local server that can hold back its answers, which lets a
 * test fix the order of events. A request is submitted with a listener, a worker performs it, and
 * polling the client delivers the answer to the receivers. Tests therefore poll until something
 * has happened instead of sleeping. The broker is a single shared instance, while listeners and
 * received pictures belong to each test. Covered are shared downloads, the limit on simultaneous
 * requests, listeners that vanish and quitting midway.
 */
#include "client/requests/RequestBroker.h"

#include "client/CommentRecord.h"
#include "client/SaveInfo.h"
#include "client/requests/ImageCache.h"
#include "simulation/ElementIds.h"
#include "support/server/Online.h"
#include "support/server/Pictures.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::SizeIs;

// An image without pixels counts as blank too.
bool IsBlank(const ImageBuffer& image) {
    return std::ranges::all_of(image.Pixels(), [](Pixel pixel) { return pixel == 0; });
}

class Broker : public testing::Test, public Online {
protected:
    Broker() {
        SignInAs("ada");
        server.State()->AddSave({.author = "ada",
                                 .name = "Dam",
                                 .data = {1, 0, 2},
                                 .comments = {{"ada", "First"}, {"ada", "Second"}}});
    }

    // Turns the two callbacks into one result. They refer to a local variable, which is sound
    // because the function returns only after one of them has filled it.
    template <class Value>
    Result<Value> Await(RequestFor<Value> request) {
        std::optional<Result<Value>> result;
        broker.Submit(
            std::move(request), listener, [&](Value value) { result = std::move(value); },
            [&](const std::string& reason) { result = Failure{reason}; });
        PollUntil([&] { return result.has_value(); });
        return std::move(*result);
    }

    void AwaitPictures(std::size_t count) {
        PollUntil([&] { return pictures.size() >= count; });
    }
    // Waits until requests have reached the server, which a test needs to know before it releases
    // held answers or ends a listener.
    void AwaitCalls(std::size_t count) {
        PollUntil([&] { return server.Calls().size() >= count; });
    }

    RequestBroker& broker = RequestBroker::Instance();
    // Destroying a listener cancels the delivery of its answers, so tests that end one early use
    // their own.
    RequestListener listener;
    std::vector<ImageBuffer> pictures;
    const Receiver<ImageBuffer> keep = [this](ImageBuffer image) {
        pictures.push_back(std::move(image));
    };
};

TEST_F(Broker, DeliversEachKindOfAnswerAndAuthenticatesOnlyTheForm) {
    EXPECT_THAT(*Await(client.RequestSaveData(1, 0)), ElementsAre(1, 0, 2));
    EXPECT_EQ(Await(client.GetSaveAsync(1, 0))->GetName(), "Dam");
    // Comments come newest first, so skipping one of the two leaves "First".
    EXPECT_THAT(*Await(client.GetCommentsAsync(1, 1, 20)),
                ElementsAre(FieldsAre(1, "ada", "ada", "First")));
    EXPECT_TRUE(Await(client.SaveUserInfoAsync({.Biography = "Digs", .Location = "Here"})));
    EXPECT_THAT(*Await(client.GetUserInfoAsync("ada")), FieldsAre(1, 0, "ada", "Digs", "Here"));
    // The server saw a user id only with the posted form, so plain downloads do not carry the
    // session.
    for (const ServerCall& call : server.Calls())
        EXPECT_EQ(call.userId, call.isPost ? "1" : "") << call.target;
}

TEST_F(Broker, AProfileIsSavedWhenItsTruncatedStatusIsOne) {
    // The status is cut to an integer: 1.9 counts as 1 and succeeds, 0.9 counts as 0 and fails
    // with the server's own text.
    server.State()->files["/Profile.json"] = R"({"Status": 1.9})";
    EXPECT_TRUE(Await(client.SaveUserInfoAsync({})));
    server.State()->files["/Profile.json"] = R"({"Status": 0.9, "Error": "No"})";
    EXPECT_EQ(Await(client.SaveUserInfoAsync({})).Error(), "No");
}

TEST_F(Broker, FailuresAreLoggedAndReported) {
    const std::string url = client.SaveServerUrl("");
    server.State()->files["/Profile.json"] = "Oops";
    testing::internal::CaptureStdout();
    EXPECT_EQ(Await(client.RequestSaveData(9, 0)).Error(), "Not Found");
    EXPECT_EQ(Await(client.SaveUserInfoAsync({})).Error(), "Could not read response");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "10WebRequest New Request for " + url + "/static/9.cms\n" +
                  "10WebRequest Request for " + url + "/static/9.cms failed with status 404\n" +
                  "10APIRequest New Request for " + url + "/Profile.json\n" +
                  "10APIRequest Authenticated \n" + "10APIRequest Request for " + url +
                  "/Profile.json could not be parsed: Oops\n");
    // Stopped after the log was compared, so that this failure does not appear in it.
    KillServer();
    EXPECT_EQ(Await(client.GetSaveAsync(1, 0)).Error(),
              "Internal Client Error: could not connect to the save server");
}

TEST_F(Broker, OneDownloadServesEverySizeEvenWhenItsFirstListenerHasGone) {
    server.Hold();
    {
        const RequestListener first;
        broker.FetchAvatar("ada", {8, 8}, first, keep);
        // The download must have begun before its listener goes, or the test would not show that
        // it carries on for others.
        AwaitCalls(1);
    }
    broker.FetchAvatar("ada", {20, 30}, listener, keep);
    broker.FetchAvatar("ada", {26, 26}, listener, keep);
    server.Release();
    AwaitPictures(2);
    // The download has finished by now, so this size has to come from the picture that was kept.
    broker.FetchAvatar("ada", {40, 40}, listener, keep);
    AwaitPictures(3);

    EXPECT_THAT(server.Calls(), SizeIs(1));
    // The avatar keeps its shape within the size asked for, so 20 by 30 gives a height of 20.
    EXPECT_EQ(pictures[0].Height(), 20);
    EXPECT_EQ(pictures[1].Height(), 26);
    EXPECT_EQ(pictures[2].Height(), 40);
}

TEST_F(Broker, UndecodablePicturesBecomePlaceholdersAndMissingOnesAreAskedForAgain) {
    server.State()->files["/static/avatars/a b/c.d.mli"] = "<html>Not a picture at all</html>";
    // A picture without width cannot be decoded, though its file exists.
    server.State()->files["/static/7_5_small.mli"] = EncodeMLi(ImageBuffer(0, 9));
    broker.FetchAvatar("a b/c.d", {64, 32}, listener, keep);
    broker.FetchThumbnail(7, 5, {64, 32}, listener, keep);
    AwaitPictures(2);
    for (const ImageBuffer& placeholder : pictures) {
        EXPECT_EQ(placeholder.Width(), 32);
        EXPECT_FALSE(IsBlank(placeholder));
    }
    // The slash in the name is escaped, so it does not divide the path.
    EXPECT_EQ(server.Calls("/static/avatars").at(0).target, "/static/avatars/a%20b%2Fc.d.mli");

    // Asking repeatedly is needed because a request made during the first download merely joins
    // it. The second call proves that a missing picture is not remembered.
    PollUntil([&] {
        broker.FetchThumbnail(8, 0, {64, 32}, listener, keep);
        return server.Calls("/static/8_small.mli").size() >= 2;
    });
    EXPECT_THAT(pictures, SizeIs(2));
}

TEST(ImageCache, DropsTheOldestPictureWhenFull) {
    ImageCache cache;
    // Adds 257 pictures, one more than fit, each with its number as its width so that it can be
    // recognised.
    for (int i = 0; i <= 256; ++i)
        cache.Add(std::to_string(i), ImageBuffer(i, 1));
    EXPECT_EQ(cache.Find("0"), nullptr);
    ASSERT_NE(cache.Find("1"), nullptr);
    EXPECT_EQ(cache.Find("1")->Width(), 1);
}

TEST_F(Broker, RendersACopyOfTheSave) {
    auto save = std::make_unique<GameSave>(8, 4);
    save->particles.push_back({.type = PT_SAND, .x = 10, .y = 10, .temp = RoomTemperature});
    broker.QueueThumbnailRender(*save, true, false, {64, 64}, listener, keep);
    // The save is destroyed straight after queueing, so the renderer must already have its own
    // copy.
    save.reset();
    AwaitPictures(1);
    // Eight by four blocks is twice as wide as high, so the picture fills 64 by 32 of the square.
    EXPECT_EQ(pictures[0].Height(), 32);
    EXPECT_FALSE(IsBlank(pictures[0]));
}

TEST_F(Broker, SeventhRequestWaitsForAFreePlace) {
    // Holds thumbnails of save 1 only. Five of them occupy places, while other requests are still
    // answered.
    server.Hold("/static/1_");
    for (int date = 1; date <= 5; ++date)
        broker.FetchThumbnail(1, date, {8, 8}, listener, keep);
    EXPECT_TRUE(Await(client.GetSaveAsync(1, 0))) << "the sixth place is free";

    broker.FetchThumbnail(1, 6, {8, 8}, listener, keep);
    std::optional<std::size_t> picturesBeforeSeventh;
    broker.Submit(client.GetSaveAsync(1, 0), listener,
                  [&](const SaveInfo&) { picturesBeforeSeventh = pictures.size(); });
    // Five thumbnails, one answered save request and the sixth thumbnail make seven calls. The
    // last save request is still waiting and is not among them.
    AwaitCalls(7);
    server.Release();
    PollUntil([&] { return picturesBeforeSeventh.has_value(); });
    // A count of zero would mean that the request went ahead before any thumbnail had freed its
    // place.
    EXPECT_GT(picturesBeforeSeventh, 0u);
}

TEST_F(Broker, ListenerThatTakesADeadOnesPlaceHearsNothingOfItsRequests) {
    // An optional builds each new listener at the same address, so the broker cannot tell the old
    // from the new by pointer.
    std::optional<RequestListener> slot(std::in_place);
    broker.Submit(client.SaveUserInfoAsync({.Location = "Away"}), *slot,
                  [](auto) { ADD_FAILURE(); });
    slot.emplace();
    // Once the server has stored the change, an answer is on its way that nobody may hear.
    PollUntil([&] { return server.State()->users.at("ada").profile.Location == "Away"; });

    // Both come with one download, and the first receiver ends the listener.
    server.Hold();
    for (int i = 0; i < 2; ++i)
        broker.FetchAvatar("ada", {8, 8}, *slot, [&](ImageBuffer image) {
            // Ends the listener while its own receiver runs, so the broker must keep that receiver
            // alive until it returns. The poll below also enters delivery from within a delivery,
            // and must not bring the second picture.
            slot.emplace();
            keep(std::move(image));
            client.Poll();
        });
    server.Release();
    AwaitPictures(1);
    // Polling through another whole request gives a wrongly kept delivery time to show itself.
    EXPECT_TRUE(Await(client.GetSaveAsync(1, 0)));
    EXPECT_THAT(pictures, SizeIs(1));
}

TEST_F(Broker, WorkerRetiresWhenIdleAndComesBack) {
    // Linux lists one folder here for each thread of the process.
    const auto threads = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
    };
    server.Hold();
    broker.FetchAvatar("ada", {8, 8}, listener, keep);
    AwaitCalls(1);
    const auto withWorker = threads();
    server.Release();
    PollUntil([&] { return threads() < withWorker; });
    EXPECT_TRUE(Await(client.GetSaveAsync(1, 0)));
}

TEST_F(Broker, QuittingDoesNotWaitForTheServer) {
    // The answers are never released, so each halt has to abandon a download that would not end by
    // itself.
    server.Hold();
    for (int round = 0; round < 50; ++round) {
        broker.FetchAvatar("ada", {8, 8}, listener, keep);
        broker.Halt();
    }
    for (int date = 0; date < 10; ++date)
        broker.FetchThumbnail(1, date, {8, 8}, listener, keep);
    client.StartUp("");
    AwaitCalls(7);
    client.Close();
    // Polling after closing must not deliver anything that was still under way.
    client.Poll();
    EXPECT_THAT(pictures, SizeIs(0));
    EXPECT_EQ(client.FetchSaveInfo(1, 0).Error(), "Network Not Available");
}

} // namespace
