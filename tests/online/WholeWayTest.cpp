// A save's life on the server, from upload to deletion, by nothing but keys and clicks.
#include "interface/SaveButton.h"
#include "interface/Textbox.h"
#include "online/OnlineScreen.h"
#include "support/game/BottomBarPoints.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The steps of the story, each done through the widgets. DrawAndUpload sets id, which Stored then
// uses, so it has to come first.
class WholeWay : public OnlineScreen {
protected:
    void SignIn(const std::string& name) {
        server.State()->AddUser(name, "secret");
        SignInAgain(name);
    }

    void SignInAgain(const std::string& name) {
        user.Click(bar::SignIn);
        // Selects what the name box may already hold, so that typing replaces it when another user
        // signs in.
        user.Press('a', ui::modifier::Ctrl);
        user.Type(name);
        user.Press(ui::key::Tab);
        user.Type("secret");
        user.Press(ui::key::Return);
        ASSERT_EQ(client.GetUserSession().UserName, name);
    }

    void TypeIntoFirstBox(std::string_view text) {
        user.Click(*user.All<ui::Textbox>().at(0));
        user.Type(text);
    }

    // Compares the whole list, names and order, so it also waits for the tiles of the search
    // before to go.
    void WaitForTiles(const std::vector<std::string>& names) {
        user.WaitUntil([&] {
            std::vector<std::string> shown;
            for (const ui::SaveButton* tile : user.All<ui::SaveButton>())
                shown.push_back(tile->GetSave()->GetName());
            return shown == names;
        });
    }

    void DrawAndUpload() {
        user.Click("DUST");
        user.Press(' ');
        user.Drag({200, 200}, {300, 200});
        user.Click(bar::SaveAsNew);
        TypeIntoFirstBox("Dune");
        user.Click("Publish");
        user.Press(ui::key::Return);
        WaitFor("Saved Successfully!");
        user.Press(ui::key::Escape);
        id = Model().OnlineSave()->GetID();
    }

    void FindAndPreview() {
        user.Click(bar::Search);
        WaitForTiles({"Pond", "Dune"});
        TypeIntoFirstBox("dune");
        user.Press(ui::key::Return);
        WaitForTiles({"Dune"});
        user.Click(*user.All<ui::SaveButton>().at(0));
        WaitFor("Dune");
    }

    // Marks the tile, chooses the action and confirms it. Return is pressed after the loading
    // notice has gone, because a search asked for while another is under way is dropped.
    void ChangeFirstTile(std::string_view action) {
        user.Click(*user.All<ui::SaveButton>().at(0), ui::MiddleButton);
        user.Click(action);
        user.Click("Continue");
        // The screen's own reload does not wait for the change, so the list is asked for again.
        user.WaitUntil([&] { return user.Shows("Search:") && !user.Shows("Loading..."); });
        user.Press(ui::key::Return);
    }

    // A copy of the save as it is now. at() throws once it is deleted, so the last check looks at
    // the whole map instead.
    Community::Save Stored() { return server.State()->saves.at(id); }

    int id = 0;
};

TEST_F(WholeWay, OnePlayerSharesASaveAndAnotherEnjoysIt) {
    const int other = Publish("eve", "Pond");
    SignIn("ada");
    DrawAndUpload();
    const int grains = Count(PT_DUST);
    // The drag from x 200 to 300 spans 101 columns. Clearing the field next means that the same
    // count later can come from the opened save alone.
    ASSERT_GT(grains, 100);
    user.Click(bar::Clear);
    ASSERT_EQ(Count(PT_DUST), 0);

    SignIn("bob");
    // Added before the preview is opened, so eve's comment is at index 0 and bob's becomes index
    // 1.
    server.State()->saves.at(id).comments.push_back({"eve", "First!"});
    FindAndPreview();
    WaitFor("First!");
    TypeIntoFirstBox("Lovely sand");
    user.Click("Submit");
    WaitFor("Lovely sand");
    EXPECT_EQ(Stored().comments.at(1).author, "bob");
    user.Click("Fav");
    EXPECT_THAT(Stored().favouredBy, ElementsAre("bob"));
    user.Click("Open");
    user.WaitUntil([&] { return View().IsOnTop(); });
    EXPECT_EQ(Count(PT_DUST), grains);

    user.Click(bar::VoteUp);
    EXPECT_THAT(Stored().voters, ElementsAre(testing::Pair("bob", 1)));
    user.Click(bar::Tags);
    TypeIntoFirstBox("desert");
    user.Click("Add");
    user.Click("Close");
    EXPECT_THAT(Stored().tags, ElementsAre("desert"));

    SignInAgain("ada");
    user.Click(bar::Search);
    // The search still has "dune" from bob's visit, so eve's "Pond" is not listed although it is
    // on the server.
    WaitForTiles({"Dune"});
    user.Click("My Own");
    WaitForTiles({"Dune"});
    ChangeFirstTile("Unpublish");
    // Her own list keeps the save after it is hidden, so it can still be selected for deletion.
    WaitForTiles({"Dune"});
    EXPECT_FALSE(Stored().published);
    ChangeFirstTile("Delete");
    WaitFor("\boNo saves found");
    EXPECT_THAT(server.State()->saves, ElementsAre(testing::Key(other)));
}

} // namespace
