// Sign-in, profile, upload and tags, each reached from the game screen.
#include "dialogs/Prompts.h"
#include "interface/AvatarButton.h"
#include "interface/ScrollPanel.h"
#include "online/LoginController.h"
#include "online/OnlineScreen.h"
#include "online/ProfileActivity.h"
#include "online/ServerSaveActivity.h"
#include "support/game/BottomBarPoints.h"
#include "util/Product.h"

#include <gmock/gmock.h>
#include <thread>

using testing::ElementsAre;

namespace {

// Common ground for the tests of the online dialogs. The suites for signing in, profiles and
// uploads are aliases of this class, and the one for tags adds a helper to it.
class Account : public OnlineScreen {
protected:
    // Finds a textbox by its place among those shown; a missing one throws instead of reading past
    // the end.
    ui::Textbox& Box(int index) { return *user.All<ui::Textbox>().at(index); }

    // Clicks the box and then types, without clearing it, so the text joins what is already there:
    // "arc" followed by "h" gives "arch".
    void Enter(int box, std::string_view text) {
        user.Click(Box(box));
        user.Type(text);
    }

    // Waits until the request has arrived at the server. With the server on hold it is still
    // unanswered then, which lets a test act in between.
    void WaitForCall(std::string_view path) {
        user.WaitUntil([&] { return !server.Calls(path).empty(); });
    }

    /// For a gesture that blocks: the server answers only once it has been kept waiting.
    void OnSlowServer(const std::function<void()>& gesture) {
        server.Hold();
        // The gesture blocks this thread, so another one has to release the server. The number of
        // calls is taken before the gesture starts, and the first new call ends the wait. If no
        // call comes, the thread's destructor asks it to stop, and the server is released all the
        // same.
        const std::jthread releaser(
            [this, before = server.Calls().size()](const std::stop_token& stop) {
                while (server.Calls().size() == before && !stop.stop_requested())
                    std::this_thread::yield();
                server.Release();
            });
        gesture();
    }

    // Publishes a save under the given author and makes it the game's current one. The tags are
    // set on the server before the save is fetched, so that the fetched information contains them.
    void OpenPublishedSave(const std::string& author, std::vector<std::string> tags = {}) {
        const int id = Publish(author, "Bridge");
        server.State()->saves.at(id).tags = std::move(tags);
        SaveInfo info = *client.FetchSaveInfo(id, 0);
        info.SetGameSave(Sim().SaveWhole());
        Game().UseOnlineSave(info);
    }

    // Returns a copy, so a later upload does not change what a test has already read.
    Community::Save Stored(int id) { return server.State()->saves.at(id); }
};

using SignIn = Account;

TEST_F(SignIn, RefusalsKeepTheScreenOpenUntilThePasswordIsRight) {
    server.State()->AddUser("ada", "secret");
    user.Click(bar::SignIn);
    user.Type("ada");
    user.Press(ui::key::Tab);
    user.Type("secre");

    // Puts a fixed refusal in place of the server's own answer. The screen is expected to reword
    // it, adding where to read the full reason and turning "expire" into "expires".
    server.State()->files["/Login.json"] =
        R"({"Status": 0, "Error": "Banned. Ban expire in 2 days"})";
    user.Press(ui::key::Return);
    EXPECT_TRUE(user.Shows("Error: Banned. Login at " + std::string(product::WebAddress) +
                           " in order to see the full ban reason. Ban expires in 2 days"));
    user.Frames(30);
    user.Screenshot("sign-in");

    // Without the fixed answer the server checks the password itself, and "secre" is still one
    // letter short.
    server.State()->files.clear();
    user.Press(ui::key::Return);
    user.Frames(30);
    const int statusHeight = user.Find("Error: Username or password incorrect").Size.Y;
    // The screen grows with its status text: 87 pixels, the height of the message and 2 more.
    EXPECT_EQ(user.Top<LoginView>()->Size.Y, 87 + statusHeight + 2);
    EXPECT_FALSE(client.GetUserSession().IsSignedIn());

    // The refusals have left the focus and the typed text in the password box, so one more letter
    // completes "secret".
    user.Type("t");
    OnSlowServer([&] { user.Click("Sign in"); });
    EXPECT_TRUE(View().IsOnTop());
    EXPECT_EQ(Model().GetSession().UserName, "ada");
}

TEST_F(SignIn, OnlySignOutEndsTheSession) {
    const UserSession session = SignInAs("ada");
    // With the server gone, the attempt to sign in fails. Neither the failure, nor Escape, nor a
    // click outside the screen may end the existing session.
    KillServer();
    user.Click(bar::SignIn);
    EXPECT_EQ(Box(0).GetText(), "ada");
    user.Press(ui::key::Return);
    EXPECT_TRUE(user.Shows(std::string("Error: ") + NoConnection));
    user.Press(ui::key::Escape);
    EXPECT_TRUE(View().IsOnTop());

    user.Click(bar::SignIn);
    user.Click({5, 5});
    EXPECT_TRUE(View().IsOnTop());
    EXPECT_EQ(client.GetUserSession(), session);

    user.Click(bar::SignIn);
    // Signing out works although the server cannot be reached.
    user.Click("Sign Out");
    EXPECT_TRUE(View().IsOnTop());
    EXPECT_FALSE(Model().GetSession().IsSignedIn());
}

TEST_F(SignIn, EscapeLetsTheOpenerDestroyTheScreen) {
    // The test owns the controller through this pointer, so Escape must leave it in a state in
    // which its owner can release it.
    std::unique_ptr<LoginController> login;
    OpenChild(login);
    user.Press(ui::key::Escape);
    EXPECT_TRUE(ReleaseIfExited(login));
}

using Profile = Account;

TEST_F(Profile, OwnerEditsItOnASlowServer) {
    SignInAs("ada");
    server.State()->users.at("ada").profile.Location = "Fen";
    server.Hold();
    user.Click(bar::Profile);
    // The profile has not arrived yet, so this click must do nothing. The button would otherwise
    // change its caption, and empty fields could be sent to the server.
    user.Click("Save");
    EXPECT_THAT(user.Texts(), ElementsAre("Save", "Close"));
    server.Release();

    WaitFor("Edit Avatar");
    user.Click("Edit Avatar");
    EXPECT_THAT(user.openedUris,
                ElementsAre("http://" + server.Host() + "/Retrolab/Profile/Avatar.html"));
    Enter(0, " End");
    const std::string biography = "I build bridges out of glass, and then I pour lava over them.";
    Enter(1, biography);
    user.Screenshot("profile-own");

    // Holding the server keeps the saving state on the screen long enough to see the renamed and
    // disabled button. After the answer the dialog closes by itself.
    server.Hold();
    user.Click("Save");
    EXPECT_FALSE(user.Find<ui::Button>("Saving...").GetEnabled());
    server.Release();
    user.WaitUntil([&] { return View().IsOnTop(); });
    const UserInfo stored = server.State()->users.at("ada").profile;
    EXPECT_EQ(stored.Location, "Fen End");
    EXPECT_EQ(stored.Biography, biography);
}

TEST_F(Profile, AnotherUsersIsReadOnlyAndScrollsWhenLong) {
    SignInAs("ada");
    server.State()->AddUser("bob", "secret");
    ui::Open<ProfileActivity>("bob");
    WaitFor("bob");
    // Someone else's profile offers neither Save nor Edit Avatar, and shows placeholders for the
    // empty fields.
    EXPECT_THAT(user.Texts(), testing::UnorderedElementsAre("Close", "bob", "Location", "Biography",
                                                            "\bg(no location)", "\bg(no bio)"));
    EXPECT_TRUE(user.All<ui::ScrollPanel>().empty());
    user.Click("Close");

    std::string biography;
    // Thirty sentences are too long for the dialog, so the biography has to move into a scroll
    // panel, which the short profile did without.
    for (int day = 1; day <= 30; ++day)
        biography += "Day " + std::to_string(day) + " in the mire, and still no gold. ";
    server.State()->users.at("bob").profile.Biography = biography;
    ui::Open<ProfileActivity>("bob");
    WaitFor(biography);
    EXPECT_EQ(user.Find(biography).GetParent(), user.All<ui::ScrollPanel>().at(0));
    const ui::Point avatar = Driver::CentreOf(*user.All<ui::AvatarButton>().at(0));
    // The avatar arrives later than the text, so the screenshot waits until the middle of it is no
    // longer black.
    user.WaitUntil([&] { return user.PixelAt(avatar) != 0; });
    user.Screenshot("profile-other");
}

TEST_F(Profile, ClosesBeforeAnAnswerAndNamesAFailure) {
    SignInAs("ada");
    server.Hold();
    user.Click(bar::Profile);
    // The request must have reached the server before the dialog is closed; otherwise no answer
    // would be on its way to a dialog that has gone.
    WaitForCall("/User");
    user.Click("Close");
    server.Release();
    user.Click(bar::Profile);
    WaitFor("Location");

    KillServer();
    user.Click("Save");
    WaitFor(NoConnection);
    // Dismisses the message. Save must be usable again afterwards, so that the user can retry.
    user.Press(ui::key::Return);
    EXPECT_TRUE(user.Find<ui::Button>("Save").GetEnabled());
    user.Click("Close");
    user.Click(bar::Profile);
    WaitFor("\bo" + std::string(NoConnection));
    user.Frames();
    user.Screenshot("profile-dead");
    user.Click("Close");
    EXPECT_TRUE(View().IsOnTop());
}

using Upload = Account;

TEST_F(Upload, FormMakesANewSaveTheCurrentOne) {
    SignInAs("ada");
    // Draws a bar of 400 by 10 particles, so that the new save has some content to show.
    for (int x = 100; x < 500; ++x)
        for (int y = 250; y < 260; ++y)
            Put(PT_METL, {x, y});
    user.Click(bar::SaveAsNew);
    // The first return tries to save without a name and is refused; the second one dismisses that
    // message.
    user.Press(ui::key::Return);
    EXPECT_TRUE(user.Shows("You must specify a save name."));
    user.Press(ui::key::Return);
    for (const char* help : {"Publishing Info", "Save Uploading Rules"}) {
        user.Click(help);
        EXPECT_TRUE(user.Top<InformationMessage>() && user.Shows(help));
        user.Screenshot(help);
        user.Click("Dismiss");
    }

    Enter(0, "Girder");
    // Longer than a description may be: of the 300 letters, 254 are stored.
    Enter(1, std::string(300, 'x'));
    user.Click("Publish");
    user.Click("Paused");
    const ui::Point thumbnailCorner = user.Top<ServerSaveActivity>()->Position + ui::Point{228, 25};
    // The thumbnail is not there at once, so the screenshot waits for a pixel at its corner to
    // take on the expected colour.
    user.WaitUntil([&] { return user.PixelAt(thumbnailCorner) == 0xB4B4B4; });
    user.Screenshot("upload");
    user.Click("Save");
    EXPECT_TRUE(user.Top<SaveIDMessage>());

    const SaveInfo* current = Model().OnlineSave();
    ASSERT_TRUE(current);
    // The new save already carries its author's own vote.
    EXPECT_EQ(current->GetVote(), 1);
    const Community::Save stored = Stored(current->GetID());
    EXPECT_EQ(stored.name, "Girder");
    EXPECT_EQ(stored.description, std::string(254, 'x'));
    EXPECT_TRUE(stored.published);
    GameSave content(stored.data);
    // The stored data has to be expanded before its contents, such as the paused flag, can be
    // read.
    content.Expand();
    EXPECT_TRUE(content.paused);

    user.Press(ui::key::Escape);
    user.Click(bar::SaveAsNew);
    // The form now starts from the save just uploaded, which was published, so the box is already
    // ticked.
    EXPECT_TRUE(user.Find<ui::Checkbox>("Publish").GetChecked());
    user.Press(ui::key::Escape);
    EXPECT_TRUE(View().IsOnTop());
}

TEST_F(Upload, PublishingAnothersSaveAsksFirst) {
    SignInAs("ada");
    OpenPublishedSave("bob");
    user.Click(bar::SaveAsCurrent);
    // The save is published, but by someone else, so the box starts out unticked.
    EXPECT_FALSE(user.Find<ui::Checkbox>("Publish").GetChecked());
    user.Click("Publish");
    user.Click("Save");
    ASSERT_TRUE(user.Top<ConfirmPrompt>());
    user.Click("Cancel");
    // Cancelling the question must not have sent anything. Only after Continue does the save go
    // up, as a separate one with "ada" as its author.
    EXPECT_TRUE(server.Calls("/Save.api").empty());

    user.Click("Save");
    OnSlowServer([&] { user.Click("Continue"); });
    EXPECT_EQ(Model().OnlineSave()->GetUserName(), "ada");
    EXPECT_EQ(Stored(Model().OnlineSave()->GetID()).author, "ada");
    user.Press(ui::key::Escape);
    EXPECT_TRUE(View().IsOnTop());
}

TEST_F(Upload, OwnSaveGoesUpAgainInTheBackground) {
    SignInAs("ada");
    OpenPublishedSave("ada");
    const int id = Model().OnlineSave()->GetID();
    const Bytes before = Stored(id).data;
    Put(PT_METL, {200, 200});
    // Holds back only the upload, so that the progress message can be seen while other requests
    // are still answered.
    server.Hold("/Save.api");
    user.Click(bar::SaveAsCurrent);
    WaitForCall("/Save.api");
    EXPECT_TRUE(user.Shows("Saving to server..."));
    user.Screenshot("upload-direct");
    server.Release();
    user.WaitUntil([&] { return View().IsOnTop(); });
    // The upload replaces the data under the same number and creates no second save.
    EXPECT_NE(Stored(id).data, before);
    EXPECT_EQ(Model().OnlineSave()->GetID(), id);

    Game().SaveAsCurrent();
    // Quits right after starting another upload. The count of two, one from the click and one from
    // here, shows that the second one still reached the server.
    Quit();
    EXPECT_EQ(server.Calls("/Save.api").size(), 2u) << "quitting must not lose the upload";
}

TEST_F(Upload, FailureLeavesTheCurrentSaveAsItWas) {
    SignInAs("ada");
    OpenPublishedSave("ada");
    const int id = Model().OnlineSave()->GetID();
    KillServer();
    user.Click(bar::SaveAsCurrent);
    WaitFor(NoConnection);
    user.Click("Dismiss");

    user.Click(bar::SaveAsNew);
    // Changes the name in the form to "Bridge 2". After the failed upload the current save must
    // still be called "Bridge".
    Enter(0, " 2");
    user.Click("Save");
    EXPECT_TRUE(user.Shows(std::string("Upload failed with error:\n") + NoConnection));
    user.Click("Dismiss");
    EXPECT_TRUE(View().IsOnTop());
    EXPECT_EQ(Model().OnlineSave()->GetID(), id);
    EXPECT_EQ(Model().OnlineSave()->GetName(), "Bridge");
}

class Tags : public Account {
protected:
    // Recognises the buttons by their icon. They come in the order of the tags, and the list is
    // fetched anew for each use because adding or removing a tag changes it.
    std::vector<ui::Button*> DeleteButtons() {
        std::vector<ui::Button*> buttons = user.All<ui::Button>();
        std::erase_if(buttons,
                      [](auto* button) { return button->Appearance.Icon != Icon::Delete; });
        return buttons;
    }
};

TEST_F(Tags, ChangesReachTheServerAndTheGameScreen) {
    SignInAs("ada");
    OpenPublishedSave("ada", {"steel", "river"});
    user.Click(bar::Tags);
    Enter(0, "arc");
    // Three letters are one too few. The refused text stays in the box, so the "h" typed next
    // makes it "arch", and an accepted tag empties the box.
    user.Click("Add");
    EXPECT_TRUE(user.Shows("Must be at least 4 letters"));
    user.Click("Dismiss");
    Enter(0, "h");
    user.Press(ui::key::Return);
    EXPECT_EQ(Box(0).GetText(), "");
    user.Screenshot("tags");

    // The second button belongs to "river".
    OnSlowServer([&] { user.Click(*DeleteButtons().at(1)); });
    EXPECT_FALSE(user.Shows("river"));
    EXPECT_THAT(Stored(Model().OnlineSave()->GetID()).tags, ElementsAre("steel", "arch"));
    user.Press(ui::key::Escape);
    // The game screen shows the remaining tags joined by a space, without the save being loaded
    // again.
    EXPECT_TRUE(user.Shows("steel arch"));
}

TEST_F(Tags, OnlyAuthorAndStaffMayDelete) {
    OpenPublishedSave("bob", {"steel"});
    UserSession session = SignInAs("ada");
    for (const AccessLevel level : {AccessLevel::None, AccessLevel::Mod, AccessLevel::Admin}) {
        // Only the client's copy of the session changes, which is enough for the dialog to decide
        // whether to offer the delete buttons on bob's save.
        session.Elevation = level;
        client.SetUserSession(session);
        user.Click(bar::Tags);
        EXPECT_EQ(DeleteButtons().empty(), level == AccessLevel::None);
        user.Click("Close");
    }

    client.SetUserSession({});
    user.Click(bar::Tags);
    EXPECT_FALSE(user.Find<ui::Button>("Add").GetEnabled());
    Enter(0, "arch");
    // The Enter key submits the tag even with Add disabled, and the refusal then appears as an
    // error message.
    user.Press(ui::key::KeypadEnter);
    EXPECT_TRUE(user.Shows("Could not add tag") && user.Shows("Not authenticated"));
}

TEST_F(Tags, FailureChangesNothing) {
    SignInAs("ada");
    OpenPublishedSave("ada", {"steel"});
    // The dialog still opens and lists the tag without a server, as the tags come from the current
    // save. A failed removal must leave the tag both in the dialog and in that save.
    KillServer();
    user.Click(bar::Tags);
    user.Click(*DeleteButtons().at(0));
    EXPECT_TRUE(user.Shows("Could not remove tag") && user.Shows(NoConnection));
    user.Click("Dismiss");
    EXPECT_TRUE(user.Shows("steel"));
    EXPECT_THAT(Model().OnlineSave()->GetTags(), ElementsAre("steel"));
}

} // namespace
