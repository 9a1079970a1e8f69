/*
 * Builds the row of buttons along the bottom of the game window and keeps it in step with the
 * session, the save and the pause state. Clicks go straight to the controller. The `Show` methods
 * work the other way and only change how the buttons look and what they allow. `loggedIn`,
 * `localFiles` and the two flags about the save are remembered between calls, because the save
 * button depends on all of them. When the session changes, `ShowUser` has to come before
 * `ShowSave`, which reads `loggedIn`.
 */
#include "game/view/BottomBar.h"

#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/view/SplitButton.h"
#include "interface/Container.h"

namespace {

constexpr int Height = 15;
constexpr ui::Colour VotedUp{0, 108, 10};
constexpr ui::Colour VotedDown{108, 0, 10};

struct Place {
    int x;
    int width;
};

ui::Button& AddButton(ui::Container& window, Place place, Icon icon, std::string toolTip,
                      ui::ButtonAction action) {
    auto& button = window.Add<ui::Button>({place.x, BottomBar::Top}, {place.width, Height}, "",
                                          std::move(toolTip), std::move(action));
    button.SetIcon(icon);
    return button;
}

/// For the icons that are narrower than the room an icon is given.
ui::Button& Indented(ui::Button& button) {
    button.Appearance.Margin.Left += 2;
    return button;
}

// Colours for the normal state come from a freshly made `Appearance`, so turning the inversion off
// needs no stored copy of the old look.
void SetInverted(ui::Appearance& look, bool inverted) {
    const ui::Appearance usual;
    look.BackgroundInactive = inverted ? ui::StyleWhite : usual.BackgroundInactive;
    look.BackgroundHover = inverted ? ui::StyleWhite : usual.BackgroundHover;
    look.TextInactive = look.TextHover = inverted ? ui::StyleBlack : ui::StyleWhite;
}

} // namespace

BottomBar::BottomBar(ui::Container& window, GameController& controller) {
    AddFileButtons(window, controller);
    AddOpinionButtons(window, controller);
    AddSettingButtons(window, controller);
}

void BottomBar::AddFileButtons(ui::Container& window, GameController& controller) {
    // `localFiles` is read at the click, not here, so the button follows `UseLocalFiles` without a
    // new callback.
    searchButton =
        &AddButton(window, {1, 17}, Icon::Open, "Find & open a simulation", [this, &controller] {
            if (localFiles)
                controller.OpenLocalBrowse();
            else
                controller.ShowSaveSearch();
        });

    reloadButton = &Indented(AddButton(window, {19, 17}, Icon::Reload, "Reload the simulation",
                                       [&controller] { controller.ReloadSim(); }));
    reloadButton->SetAlternateCallback([&controller] { controller.OpenSavePreview(); });

    // Both halves of the split button keep their own copy of this lambda, which itself ends with
    // the method. With local files on, one window serves both cases and is told which was asked
    // for; online, saving under the current name opens no window from here.
    const auto save = [this, &controller](bool asCurrent) {
        if (localFiles)
            controller.OpenLocalSaveWindow(asCurrent);
        else if (asCurrent)
            controller.SaveAsCurrent();
        else
            controller.OpenSaveWindow();
    };
    saveSimulationButton = &window.Add<SplitButton>(
        {37, Top}, {150, Height}, Icon::Save,
        SplitButton::Part{"Save game as current name", [save] { save(true); }},
        SplitButton::Part{"Save game as new name", [save] { save(false); }});
}

void BottomBar::AddOpinionButtons(ui::Container& window, GameController& controller) {
    // The two vote buttons overlap by one pixel: this one covers 188 to 202 and the next starts at
    // 202, so they share an edge. Their opposite margins, top here and bottom there, shift the
    // icons apart in height.
    upVoteButton = &Indented(AddButton(window, {188, 15}, Icon::VoteUp, "Like this save",
                                       [&controller] { controller.Vote(1); }));
    upVoteButton->Appearance.Margin.Top += 2;

    downVoteButton = &Indented(AddButton(window, {202, 15}, Icon::VoteDown, "Dislike this save",
                                         [&controller] { controller.Vote(-1); }));
    downVoteButton->Appearance.Margin.Bottom += 2;

    tagSimulationButton = &AddButton(window, {218, 251}, Icon::Tag, "Add simulation tags",
                                     [&controller] { controller.OpenTags(); });
    tagSimulationButton->AlignLeft();
}

void BottomBar::AddSettingButtons(ui::Container& window, GameController& controller) {
    // This group is placed from the right edge of the window, so it moves with `WindowWidth`,
    // unlike the groups before it.
    Indented(AddButton(window, {WindowWidth - 159, 17}, Icon::New, "Erase everything",
                       [&controller] { controller.ClearSim(); }));

    // The second half has no tooltip yet; `ShowUser` sets it, and shows that half only to a
    // signed-in user.
    loginButton = &window.Add<SplitButton>(
        {WindowWidth - 141, Top}, {92, Height}, Icon::Login,
        SplitButton::Part{"Sign into simulation server", [&controller] { controller.OpenLogin(); }},
        SplitButton::Part{"", [&controller] { controller.OpenProfile(); }});

    Indented(AddButton(window, {WindowWidth - 48, 15}, Icon::SimulationSettings,
                       "Simulation options", [&controller] { controller.OpenOptions(); }));
    Indented(AddButton(window, {WindowWidth - 32, 15}, Icon::RenderSettings, "Renderer options",
                       [&controller] { controller.OpenRenderOptions(); }));

    // The callback captures `this` and looks up `pauseButton` when clicked, as the member is not
    // yet assigned while the lambda is being made.
    pauseButton =
        &AddButton(window, {WindowWidth - 16, 15}, Icon::Pause, "Pause/Resume the simulation",
                   [this, &controller] { controller.SetPaused(pauseButton->GetToggleState()); });
    pauseButton->SetTogglable(true);
}

void BottomBar::ShowPaused(bool paused) {
    pauseButton->SetToggleState(paused);
}

void BottomBar::ShowUser(const UserSession& user) {
    loggedIn = user.IsSignedIn();
    loginButton->SetCaption(loggedIn ? user.UserName : "[sign in]");
    loginButton->SetShowSplit(loggedIn);
    loginButton->SetRightToolTip(loggedIn ? "Edit profile" : "Sign in to simulation server");
}

void BottomBar::ShowSave(const GameModel& model) {
    const SaveInfo* online = model.OnlineSave();
    const SaveFile* local = model.LocalSave();
    // The test for null comes first because a simulation may have no online save. A local save
    // counts only when there is no online one, so the two flags are never both true.
    isOwnOnlineSave = online && online->GetUserName() == model.GetSession().UserName;
    isLocalSave = !online && local;

    if (online)
        saveSimulationButton->SetCaption(online->GetName());
    else
        saveSimulationButton->SetCaption(local ? local->GetDisplayName() : "[untitled simulation]");
    // Needs both flags, so it has to follow their assignment.
    RefreshSaveButton();
    reloadButton->SetEnabled(online || local);
    // A null save is passed on as it is; both methods take it to mean that there is nothing to
    // vote on or tag.
    ShowVote(online);
    ShowTags(online);
}

// A vote can be cast once, so a button is enabled only while the vote is 0. Afterwards the colour
// for the disabled state shows the choice: a vote of 1 turns the upper button green, leaves the
// other black and disables both.
void BottomBar::ShowVote(const SaveInfo* save) {
    const bool mayHaveVoted = loggedIn && save && save->GetID() != 0;
    const int vote = mayHaveVoted ? save->GetVote() : 0;
    upVoteButton->Appearance.BackgroundDisabled = vote == 1 ? VotedUp : ui::StyleBlack;
    downVoteButton->Appearance.BackgroundDisabled = vote == -1 ? VotedDown : ui::StyleBlack;

    for (ui::Button* button : {upVoteButton, downVoteButton}) {
        ui::Appearance& look = button->Appearance;
        // For a signed-in user with a save open, a disabled button keeps the border of an enabled
        // one, so a vote already cast does not look unavailable.
        look.BorderDisabled =
            loggedIn && save ? look.BorderInactive : ui::Appearance().BorderDisabled;
        button->SetEnabled(mayHaveVoted && vote == 0);
    }
}

// An id of 0 counts as not being on the server, so such a save shows no tags and cannot be tagged.
// Tags are joined by single spaces: "fire" and "water" become "fire water".
void BottomBar::ShowTags(const SaveInfo* save) {
    const bool onServer = save && save->GetID() != 0;
    std::string tags;
    if (onServer)
        for (const std::string& tag : save->GetTags())
            tags += (tags.empty() ? "" : " ") + tag;
    tagSimulationButton->SetText(tags.empty() ? "[no tags set]" : tags);
    tagSimulationButton->SetEnabled(onServer);
}

void BottomBar::UseLocalFiles(bool on) {
    localFiles = on;
    SetInverted(searchButton->Appearance, on);
    SetInverted(saveSimulationButton->Appearance, on);
    RefreshSaveButton();
}

// Saving needs either a signed-in user or local files. The half for the current name appears only
// for the user's own online save, or for a local save while local files are in use; someone else's
// save can only be stored under a new name.
void BottomBar::RefreshSaveButton() {
    saveSimulationButton->SetEnabled(loggedIn || localFiles);
    saveSimulationButton->SetShowSplit(isOwnOnlineSave || (isLocalSave && localFiles));
}
