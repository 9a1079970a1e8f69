/*
 * Tests what the client keeps on disk: preferences, the signed-in session, stamps and local saves,
 * together with the JSON reader beneath them. Each fixture test works in a temporary folder,
 * writes files by hand or through the client, then reads them back raw or through a second object.
 * That second object matters, because it sees just what reached the disk. Damaged, missing and
 * unwritable files are covered beside the ordinary ones.
 */
#include "client/Client.h"
#include "client/SaveFile.h"
#include "simulation/saves/GameSave.h"
#include "support/TemporaryFolder.h"
#include "util/Files.h"

#include <climits>
#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// A failed assertion leaves this helper alone and not the calling test, though the test still
// counts as failed.
void Write(const std::string& path, std::string_view content) {
    ASSERT_TRUE(WriteFileSafely(path, AsBytes(content)));
}

// Throws if the file is missing, so use it only for files that must exist.
std::string Read(const std::string& path) {
    return std::string(AsText(ReadWholeFile(path).value()));
}

class LocalClient : public testing::Test {
    TemporaryFolder folder;
};

TEST(Json, ReadsAnyKindAsAnyOther) {
    // Numbers are cut towards zero and clamped to the range of int: -2.9 gives -2 and 1e30 gives
    // INT_MAX. Text is not converted, so "7" gives 0. Looking inside a value that is no object
    // gives an empty value that can be searched further.
    const Json json = *Json::Parse(R"({"n": -2.9, "big": 1e30, "small": -99999999999, "t": "7"})");
    EXPECT_EQ(json["n"].AsInt(), -2);
    EXPECT_EQ(json["big"].AsInt(), INT_MAX);
    EXPECT_EQ(json["small"].AsInt(), INT_MIN);
    EXPECT_EQ(json["t"].AsInt(), 0);
    EXPECT_EQ(json["n"].AsText(), "");
    EXPECT_FALSE(json["n"]["deeper"]["still"].AsBool());
    EXPECT_THAT(json.Elements(), IsEmpty());
}

TEST(Json, RefusesWhatItCannotHold) {
    // Nesting this deep could exhaust the stack of a recursive parser, so it has to be refused as
    // an error.
    const std::string abyss = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& text : {""s, "{"s, "{} {}"s, "1e999"s, "\"\xFF\""s, abyss})
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
}

TEST_F(LocalClient, PreferencesOfTheWrongKind) {
    // Integers are kept as hexadecimal text: "c8" is 12 * 16 + 8 = 200, while the JSON number 2
    // falls back to the default. Empty parts of a path are skipped. A value of the wrong kind
    // reads as false or empty text, and the default for those applies only when nothing is there.
    // In the list, "a" is 10 and the unreadable elements become 0 but keep their places.
    Write("vexel.pref", R"({"Hex": "c8", "Number": 2, "Word": "yes", "List": ["a", 5, "zz"]})");
    Client client;
    EXPECT_EQ(client.ReadPrefInt("..Hex.", 1), 200);
    EXPECT_EQ(client.ReadPrefInt("Number", 1), 1);
    EXPECT_EQ(client.ReadPrefInt("Word", 1), 1);
    EXPECT_FALSE(client.ReadPrefBool("Word", true));
    EXPECT_TRUE(client.ReadPrefBool("Number.Inner", true));
    EXPECT_EQ(client.ReadPrefString("Number", "default"), "");
    EXPECT_THAT(client.ReadPrefStringList("List"), ElementsAre("a", "", "zz"));
    EXPECT_THAT(client.ReadPrefUnsignedList("List"), ElementsAre(10, 0, 0));
    EXPECT_THAT(client.ReadPrefStringList("Word"), IsEmpty());
}

TEST_F(LocalClient, PreferencesAndSessionSurviveARestart) {
    // Storing a member below Renderer has to replace the number 5 with an object, while the
    // unknown entry must survive the rewrite.
    Write("vexel.pref", R"({"Renderer": 5, "Unknown": [1]})");
    UserSession session(42, "ada");
    session.SessionId = "id";
    session.SessionKey = "key";
    session.Elevation = AccessLevel::Mod;
    {
        Client client;
        client.StorePref("Renderer.ColourMode", 255);
        client.StorePref("Renderer.RenderModes", std::vector{0xFF00F270u, 0u});
        // The byte E9 alone is not valid UTF-8, so it comes back as the replacement character.
        client.StorePref("Proxy", "caf\xE9");
        client.SetUserSession(session);
        client.Close();
    }
    struct stat status {};
    ASSERT_EQ(stat("vexel.pref", &status), 0);
    // The file holds the session key, so only its owner may read or write it.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    Client client;
    EXPECT_EQ(client.GetUserSession(), session);
    EXPECT_EQ(client.ReadPrefString("Renderer.ColourMode", ""), "ff");
    EXPECT_THAT(client.ReadPrefUnsignedList("Renderer.RenderModes"), ElementsAre(0xFF00F270u, 0u));
    EXPECT_EQ(client.ReadPrefString("Proxy", ""), "caf\uFFFD");

    client.SetUserSession({});
    client.Close();
    EXPECT_THAT(Read("vexel.pref"), testing::HasSubstr("\n\t\"User\": null"));
    EXPECT_THAT(Read("vexel.pref"), testing::HasSubstr("Unknown"));
}

TEST_F(LocalClient, DamagedPreferencesAreReportedWithoutTheirSecrets) {
    Write("vexel.pref", R"({"User": {"ID": 1, "SessionKey": "secret)");
    // Capturing starts first because the client reports damage while it is constructed.
    testing::internal::CaptureStderr();
    const Client client;
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_THAT(report, testing::StartsWith("Error: Could not read data from prefs: "));
    EXPECT_EQ(report.find("secret"), std::string::npos);
    EXPECT_FALSE(client.GetUserSession().IsSignedIn());
}

TEST_F(LocalClient, FullDiskIsReportedAndLosesNothing) {
    const std::string old = R"({"Scale": "2"})";
    Write("vexel.pref", old);
    Write("save.cms", old);
    // EXPECT_EXIT runs this in a child process, so the limit does not reach the other tests.
    // Ignoring SIGXFSZ turns a write past four bytes into an error instead of a fatal signal. The
    // exit status is 0 only if each operation reports its failure.
    const auto writeToFullDisk = [] {
        const rlimit fourBytes{4, 4};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fourBytes);
        Client client;
        StampStore stamps;
        const Bytes save(50);
        _exit(client.SavePreferences() || Client::WriteFile(save, "save.cms") != 1 ||
              !stamps.Store(save, 1).empty() || stamps.Count() != 0);
    };
    EXPECT_EXIT(writeToFullDisk(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Read("vexel.pref"), old);
    EXPECT_EQ(Read("save.cms"), old);
}

TEST_F(LocalClient, EachSubscriptionIsToldOnce) {
    struct Listener : ClientListener {
        std::vector<int> users;
        void NotifySessionChanged(Client& client) override {
            users.push_back(client.GetUserSession().UserId);
        }
    } listener, stranger;
    Client client;
    client.Subscribe(&listener);
    // A second subscription counts separately, so user 1 is reported twice. Removing the stranger
    // changes nothing, and removing the listener once leaves one subscription for user 2.
    client.Subscribe(&listener);
    client.SetUserSession({1, "one"});
    client.Unsubscribe(&stranger);
    client.Unsubscribe(&listener);
    client.SetUserSession({2, "two"});
    EXPECT_THAT(listener.users, ElementsAre(1, 1, 2));
}

TEST_F(LocalClient, StampIdsCountWithinASecondAndNeverReplaceAFile) {
    StampStore stamps;
    // An id is the time as eight hexadecimal digits and a two-digit counter. A fresh store still
    // continues at 02 for an earlier second, because 00 and 01 are taken.
    EXPECT_EQ(stamps.Store(AsBytes("a"), 0xABC), "00000abc00");
    EXPECT_EQ(stamps.Store(AsBytes("b"), 0xABC), "00000abc01");
    EXPECT_EQ(stamps.Store(AsBytes("c"), 0xABD), "00000abd00");
    EXPECT_EQ(StampStore().Store(AsBytes("d"), 0xABC), "00000abc02");
    EXPECT_EQ(Read("stamps/00000abc00.stm"), "a");
    // The index lists the newest first, without separators, and ends in a null byte.
    EXPECT_EQ(Read("stamps/stamps.def"), "00000abc0200000abd0000000abc0100000abc00\0"s);
}

TEST_F(LocalClient, StampsArePagedReorderedErasedAndFoundAgain) {
    MakeFolder("stamps");
    // Records are ten bytes long, shorter ids are padded with nulls, and the last record is cut
    // off after three.
    Write("stamps/stamps.def", "aaaaaaaaaashort\0\0\0\0\0bbbbbbbbbbend"s);
    for (const char* name : {"aaaaaaaaaa.stm", "bbbbbbbbbb.stm", "cccccccccc.stm", "short.stm"})
        Write("stamps/"s + name, "stamp");

    Client client;
    // Adding the start to this count would overflow an int, so the page must be limited by what
    // remains.
    EXPECT_THAT(client.StampPage(1, INT_MAX), ElementsAre("short", "bbbbbbbbbb", "end"));
    EXPECT_THAT(client.StampPage(4, 20), IsEmpty());

    client.BringStampToFront("bbbbbbbbbb");
    client.BringStampToFront("new");
    client.EraseStamp("aaaaaaaaaa");
    // This id is not in the index, so its file stays and is found again by the reindexing below.
    client.EraseStamp("cccccccccc");
    EXPECT_THAT(StampStore().Page(0, 20), ElementsAre("new", "bbbbbbbbbb", "short", "end"));

    client.ReindexStamps();
    // Only files with ten-character names count. The erased stamp's file is gone, and "new" and
    // "end" never had one.
    EXPECT_THAT(StampStore().Page(0, 20), UnorderedElementsAre("bbbbbbbbbb", "cccccccccc"));
}

TEST_F(LocalClient, StampLoadsByIdOrByPath) {
    Client client;
    const std::string id = client.StoreStamp(GameSave(3, 2));
    for (const std::string& name : {id, "stamps/" + id + ".stm"}) {
        const auto file = Client::LoadStamp(name);
        ASSERT_TRUE(file && file->GetGameSave()) << name;
        EXPECT_EQ(file->GetGameSave()->blockWidth, 3);
    }
    Write("damaged", "not a save");
    // A damaged file still gives a file object, just without a save in it. A missing path or a
    // folder gives nothing at all.
    EXPECT_FALSE(Client::LoadStamp("damaged")->GetGameSave());
    EXPECT_FALSE(Client::LoadStamp("missing"));
    EXPECT_FALSE(Client::LoadStamp("stamps"));
}

TEST_F(LocalClient, SearchMatchesThePathBeforeItsExtension) {
    ASSERT_EQ(Client::CreateFolder("Saves"), 0);
    for (const char* name : {"a.cms", "Volcano.cms", ".cms", "volcano.txt"})
        Write("Saves/"s + name, "save");
    // The folder is part of the searched text, so "sav" matches every save in it, whatever the
    // case. A name that is nothing but the extension is left out.
    EXPECT_THAT(Client::FindFilesByExtension("Saves", "sav", ".cms"),
                UnorderedElementsAre("Saves/a.cms", "Saves/Volcano.cms"));
    EXPECT_THAT(Client::FindFilesByExtension("Saves/", "vOLc", ".cms"),
                ElementsAre("Saves/Volcano.cms"));
    EXPECT_THAT(Client::FindFilesByExtension("Saves", "cms", ".cms"), IsEmpty());
    EXPECT_THAT(Client::FindFilesByExtension("Missing", "", ".cms"), IsEmpty());
}

} // namespace
