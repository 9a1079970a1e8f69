/*
 * Tests the updater from two sides. SelfUpdate makes keys, packs and signs releases, serves them,
 * and runs a copied program on them in a shell, judging it by what it prints and by the files it
 * leaves. UpdateScreen goes through the game instead, from the notice to the download, its failure
 * or an early exit. Both have the server announce the same offer, whose version a release must be
 * signed for to be accepted.
 */
#include "client/http/Http.h"
#include "online/OnlineScreen.h"
#include "online/UpdateActivity.h"
#include "util/Files.h"
#include "util/Process.h"
#include "util/Product.h"

#include <gmock/gmock.h>

using testing::EndsWith;
using testing::HasSubstr;

namespace {

// The tests pack "99.1.300" to match these numbers, and change one of them at a time to be
// refused.
const AvailableUpdate Offer{.File = "/update", .Major = 99, .Minor = 1, .Build = 300};

std::string Read(const std::string& path) {
    return std::string(AsText(ReadWholeFile(path).value()));
}

/// Releases are made by the real script, and taken by a copy of a program in the folder "bin".
class SelfUpdate : public testing::Test, protected Online {
protected:
    struct Release {
        std::string package;
        std::string signature; ///< empty for none
    };

    // The preferences are saved so that the program finds a file to mark, and its copy is made
    // executable so that the shell can run it.
    void SetUp() override {
        for (const char* key : {"publisher", "stranger"})
            ASSERT_TRUE(RunProgram({"openssl", "genpkey", "-algorithm", "ed25519", "-out", key}));
        ASSERT_TRUE(client.SavePreferences());
        ASSERT_TRUE(MakeFolder("bin"));
        ASSERT_TRUE(WriteFileSafely("bin/game", AsBytes(oldRelease), FileAccess::Executable));
        server.State()->update = Offer;
    }

    /// Leaves the public key in the file KEY.hex.
    static Release Pack(const std::string& key, const char* version, const char* executable) {
        // The shell takes PACK_UPDATE as $0 and the rest as its arguments, so $1 is the key's name
        // and the output goes to, say, publisher.hex. Each call overwrites "made", so its contents
        // are read at once.
        EXPECT_TRUE(RunProgram(
            {"sh", "-c", R"("$0" "$@" >"$1.hex")", PACK_UPDATE, key, version, executable, "made"}));
        return {Read("made"), Read("made.sig")};
    }

    /// What the program prints when it is given this release.
    std::string Update(const Release& release, const std::string& key = "$(cat publisher.hex)") {
        // Assigning the map also removes the signature of the release before, so an empty one
        // leaves nothing to download.
        server.State()->files = {{"/update", release.package}};
        if (!release.signature.empty())
            server.State()->files["/update.sig"] = release.signature;
        // The key is pasted in unquoted for the shell to expand, so publisher.hex must exist by
        // now, and an empty key passes no argument at all.
        RunProgram({"sh", "-c", "bin/game " + key + " >printed"});
        EXPECT_THAT(ListFolder("bin").value(), testing::ElementsAre("game"));
        return Read("printed");
    }

    static bool IsMarkedUpdated() {
        return Json::Parse(Read("vexel.pref")).value()["version"]["update"].AsBool();
    }

    const std::string oldRelease = Read(OLD_RELEASE);
};

TEST_F(SelfUpdate, SignedReleaseReplacesAndRestartsTheProgram) {
    EXPECT_THAT(Update(Pack("publisher", "99.1.300", NEW_RELEASE)),
                EndsWith("New release started as vexel-update with 0 arguments\n"));
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole programs.
    EXPECT_TRUE(Read("bin/game") == Read(NEW_RELEASE));
    EXPECT_TRUE(IsMarkedUpdated());
}

TEST_F(SelfUpdate, AnyOtherLeavesTheProgramAsItWas) {
    ASSERT_TRUE(WriteFileSafely("tampered", AsBytes(Read(NEW_RELEASE) + "!")));
    const Release good = Pack("publisher", "99.1.300", NEW_RELEASE);
    // Bytes 4 to 7 hold the unpacked size, lowest byte first: 10 00 00 00 announces 16 bytes, and
    // four times FF announces 4294967295. The view needs its explicit length of 4, as it would
    // otherwise end at the first zero.
    const auto announcing = [&](std::string_view size) {
        return Release{std::string(good.package).replace(4, 4, size), good.signature};
    };
    const std::string notSigned = "is corrupted\nThe publisher has not signed it as this version";
    const std::pair<Release, std::string> cases[] = {
        {{Pack("stranger", "99.1.300", "tampered").package, good.signature}, notSigned},
        {Pack("stranger", "99.1.300", NEW_RELEASE), notSigned},
        {Pack("publisher", "98.1.300", NEW_RELEASE), notSigned},
        {Pack("publisher", "99.0.300", NEW_RELEASE), notSigned},
        {Pack("publisher", "99.1.299", NEW_RELEASE), notSigned},
        {{good.package, good.signature.substr(1)}, notSigned},
        {{good.package, ""}, "is corrupted\nCould not download its signature"},
        {{"", ""}, "Error: Server did not return any data"},
        {{"BuTT12345678", ""}, "is corrupted\nUnsufficient data, got 12 bytes"},
        {{"b" + good.package.substr(1), good.signature}, "is corrupted\nInvalid update format"},
        {announcing({"\x10\0\0\0", 4}), "is corrupted\nUnable to decompress update: -8"},
        {announcing("\xFF\xFF\xFF\xFF"), "Unable to allocate 4294967295 bytes"},
    };
    for (const auto& [release, reason] : cases) {
        EXPECT_THAT(Update(release), HasSubstr(reason));
        // Stops at the first change, since the cases after it need the old program in place.
        ASSERT_TRUE(Read("bin/game") == oldRelease) << reason;
    }
    // No key, one too short and one with a byte too many; even the good release is refused with
    // them.
    for (const char* brokenKey : {"", "abcd", "$(cat publisher.hex)00"})
        EXPECT_THAT(Update(good, brokenKey), HasSubstr("This build has no publisher's key"));
    EXPECT_TRUE(Read("bin/game") == oldRelease);
    EXPECT_FALSE(IsMarkedUpdated());
}

TEST_F(SelfUpdate, ReleaseThatCannotStartIsAFailure) {
    // The package is properly signed, so it is the start that fails.
    ASSERT_TRUE(WriteFileSafely("text", AsBytes("This is no program.")));
    EXPECT_THAT(Update(Pack("publisher", "99.1.300", "text")),
                HasSubstr("Error: Update failed - try downloading a new version."));
    EXPECT_FALSE(IsMarkedUpdated());
}

/// The game, with the updater's question on the screen.
class UpdateScreen : public OnlineScreen {
protected:
    void SetUp() override {
        OnlineScreen::SetUp();
        // The offer must be in place before StartUp, which leads to the notice. The click leaves
        // the question open, for each test to answer with "Continue".
        server.State()->update = Offer;
        client.StartUp("");
        WaitFor("A new version is available - click here to update");
        user.Click("A new version is available - click here to update");
    }
};

TEST_F(UpdateScreen, FailureOffersTheDownloadPageAndEndsTheProgram) {
    KillServer();
    user.Click("Continue");
    WaitFor("Autoupdate failed");
    EXPECT_TRUE(user.Shows("Please visit the website to download a newer version.\n"
                           "Error: Could not download update"));
    user.Screenshot("update-failed");
    EXPECT_TRUE(user.manager.IsRunning());

    user.Click("Continue");
    EXPECT_FALSE(user.manager.IsRunning());
    EXPECT_THAT(user.openedUris, testing::ElementsAre(testing::AllOf(
                                     testing::StartsWith(std::string(product::WebAddress)),
                                     EndsWith("/Download.html"))));
}

TEST_F(UpdateScreen, QuittingDoesNotWaitForAStalledDownload) {
    server.Hold("/update");
    // Ten minutes, so that the time-out does not end the download before Quit has to.
    HttpStartUp({.stallMilliseconds = 600'000});
    user.Click("Continue");
    WaitFor("Downloading update");
    user.WaitUntil(
        [&] { return !server.Calls("/update").empty() && user.Shows("Please wait..."); });
    EXPECT_TRUE(user.Top<UpdateActivity>());
    EXPECT_FALSE(View().IsShown());
    user.Screenshot("update");
    Quit();
}

} // namespace
