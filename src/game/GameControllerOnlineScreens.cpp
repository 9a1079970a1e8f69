// Opening the screens of the save server, and passing on what the server announces.
#include "client/Client.h"
#include "client/SaveInfo.h"
#include "dialogs/Prompts.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "online/LoginController.h"
#include "online/PreviewController.h"
#include "online/ProfileActivity.h"
#include "online/SearchController.h"
#include "online/ServerSaveActivity.h"
#include "online/TagsController.h"
#include "online/UpdateActivity.h"
#include "util/Product.h"
#include "util/Text.h"

namespace {

// Completes the sentence "A new ... is available", so the words are in lower case. Any kind
// besides a beta or a snapshot counts as a plain version.
const char* NameOf(UpdateKind kind) {
    switch (kind) {
    case UpdateKind::Beta: return "beta";
    case UpdateKind::Snapshot: return "snapshot";
    default: return "version";
    }
}

std::string VersionOf(const AvailableUpdate& update) {
    // A snapshot goes by its own number alone, so number 57 reads "Snapshot 57" and the other
    // numbers are left out.
    if (update.Kind == UpdateKind::Snapshot)
        return Format("Snapshot %d", update.Snapshot);
    return Format("%d %d %s, Build %d", update.Major, update.Minor,
                  update.Kind == UpdateKind::Beta ? "Beta" : "Stable", update.Build);
}

} // namespace

void GameController::ShowSaveSearch() {
    if (!searchController)
        searchController = std::make_unique<SearchController>([this] {
            // The controller is looked up when the callback runs, because searchController is
            // still null while the object is being made. The cast holds because this function
            // stores a SearchController there.
            auto& search = static_cast<SearchController&>(*searchController);
            // The search lets go of its save only once that has been taken over. If it could not
            // be loaded, the search keeps it.
            if (const SaveInfo* save = search.GetLoadedSave(); save && UseOnlineSave(*save))
                search.ReleaseLoadedSave();
        });
    searchController->Show();
}

void GameController::ShowSavePreview(int saveID, int saveDate, bool instant) {
    const auto openChosen = [this](PreviewController& preview) {
        // Null when the preview ends without a save to open, and the current save then stays.
        if (const SaveInfo* save = preview.GetSaveToOpen())
            UseOnlineSave(*save);
    };
    screens.OpenAndThen<PreviewController>(openChosen, saveID, saveDate, instant);
}

void GameController::OpenSavePreview() {
    if (const SaveInfo* current = gameModel->OnlineSave())
        ShowSavePreview(current->GetID(), 0, false);
}

void GameController::OpenLogin() {
    screens.Open<LoginController>();
}

void GameController::OpenProfile() {
    // Asks the client itself for the session, not the model's copy of it. Someone who is signed
    // out gets the login screen instead of a profile.
    const UserSession session = Client::Instance().GetUserSession();
    if (session.IsSignedIn())
        ui::Open<ProfileActivity>(session.UserName);
    else
        OpenLogin();
}

void GameController::OpenTags() {
    SaveInfo* current = gameModel->OnlineSave();
    // An ID of 0 marks a record that the server has not numbered, such as the one FieldAsUpload
    // makes for a new save, so it cannot be tagged either.
    if (!current || current->GetID() == 0) {
        ui::Open<ErrorMessage>("Error", "No save open");
        return;
    }
    // The screen works on the model's own record and not through SetPlaceSave-like setters of the
    // model, so the view is told of changes by this callback.
    screens.Open<TagsController>(*current, [this] { gameView->NotifySaveChanged(*gameModel); });
}

void GameController::OpenSaveWindow() {
    if (!gameModel->GetSession().IsSignedIn()) {
        ui::Open<ErrorMessage>("Error", "You need to login to upload saves.");
        return;
    }
    // The field is captured as the window opens, so what happens in the simulation afterwards is
    // not part of the upload.
    ui::Open<ServerSaveActivity>(FieldAsUpload(), [this](SaveInfo uploaded) {
        // A new save starts with its author's vote.
        uploaded.SetVote(1);
        // The player's own vote and the total are separate values, so both are set before the
        // record becomes the current save.
        uploaded.SetVotesUp(1);
        UseOnlineSave(uploaded);
    });
}

void GameController::SaveAsCurrent() {
    const SaveInfo* current = gameModel->OnlineSave();
    const UserSession& session = gameModel->GetSession();
    // The window opens when there is no online save, when the player is signed out, and when the
    // save is another player's. The null test has to stay ahead of the name comparison.
    if (!current || !session.IsSignedIn() || current->GetUserName() != session.UserName) {
        OpenSaveWindow();
        return;
    }
    ui::Open<DirectUploadActivity>(FieldAsUpload(),
                                   [this](const SaveInfo& uploaded) { UseOnlineSave(uploaded); });
}

/// The record of the current online save, or else a new one, holding the field as it is now.
SaveInfo GameController::FieldAsUpload() const {
    const SaveInfo* current = gameModel->OnlineSave();
    // Works on a copy, so the model's record stays as it was if the upload is given up.
    SaveInfo info = current ? *current : SaveInfo(0, 0, 0, 0, gameModel->GetSession().UserName, "");
    info.SetGameSave(FieldAsSave());
    return info;
}

void GameController::NotifySessionChanged(Client& client) {
    // OpenSaveWindow, SaveAsCurrent and FieldAsUpload read this copy, so it has to follow each
    // change of the client's session.
    gameModel->SetSession(client.GetUserSession());
}

void GameController::NotifyNewNotification(Client& /*client*/,
                                           const ServerNotification& notification) {
    // The link is copied into the callback, since the notification is only a reference and may be
    // gone by the time the player clicks.
    const auto openLink = [link = notification.Link] {
        ui::WindowManager::Instance().GetDesktop().openUri(link);
    };
    gameModel->AddNotification({notification.Text, openLink});
}

void GameController::NotifyUpdateAvailable(Client& client) {
    const char* kind = NameOf(client.GetAvailableUpdate().Kind);
    // The callback keeps no details of the update. OfferUpdate asks the client again at the click,
    // so the question names the update known by then.
    gameModel->AddNotification(
        {Format("A new %s is available - click here to update", kind), [this] { OfferUpdate(); }});
}

void GameController::RemoveNotification(const Notification& notification) {
    gameModel->RemoveNotification(notification);
}

void GameController::OfferUpdate() {
    // The text of VersionOf is a temporary that lives until Format returns, which is long enough
    // because the question holds its own copy.
    const std::string question =
        Format("Are you sure you want to run the updater, please save any changes before updating."
               "\n\nCurrent version:\n %d.%d Stable, Build %d\nNew version:\n %s",
               product::MajorVersion, product::MinorVersion, product::BuildNumber,
               VersionOf(Client::Instance().GetAvailableUpdate()).c_str());
    ui::Open<ConfirmPrompt>("Run Updater", question, [this](PromptAnswer answer) {
        if (answer == PromptAnswer::Confirmed)
            RunUpdater();
    });
}

void GameController::RunUpdater() {
    // The game view is closed only while it is the top window; with another one above it, it stays
    // open and the updater opens over both.
    if (gameView->IsOnTop())
        gameView->Close();
    ui::Open<UpdateActivity>(product::UpdatePublicKey);
}
