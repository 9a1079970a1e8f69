// Saves named on the command line reach the field of the real program.
#include "app/App.h"
#include "simulation/saves/GameSave.h"
#include "support/server/StandInServer.h"
#include "util/Files.h"

namespace {

using Opening = App;

/// The sign stands clear of the help text.
Bytes SaveWithSign(const std::string& text) {
    GameSave save(BlocksWide, BlocksHigh);
    save.signs.emplace_back(text, 540, 370, Sign::Centre);
    return save.Serialise();
}

TEST_F(Opening, FileIsLoaded) {
    ASSERT_TRUE(WriteFileSafely("harbour.cms", SaveWithSign("From a file")));
    Start({"open", "harbour.cms"});
    WaitFor("From a file");
    WaitFor("harbour.cms");
    EXPECT_EQ(Quit(), 0);
}

TEST_F(Opening, LinkIsFetchedAndLoaded) {
    StandInServer server;
    Community::Save upload;
    upload.author = server.State()->AddUser("ada", "secret").Session().UserName;
    upload.name = "Lighthouse";
    upload.data = SaveWithSign("From afar");
    const int id = server.State()->AddSave(upload).id;
    SetPreference("SaveServerHost", Json::FromText(server.Host()));

    Start({"mlsave", "mlsave:" + std::to_string(id) + "#Lighthouse"});
    WaitFor("From afar");
    WaitFor("Lighthouse");
    EXPECT_EQ(Quit(), 0);
}

} // namespace
