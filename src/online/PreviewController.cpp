/*
 * Connects the preview window to the model and to the client's blocking calls. The model fetches
 * on construction and reports to the view, whose buttons and scrolling come back here. `Update`,
 * called on the view's ticks, dismisses the preview once a requested save is complete. Session
 * changes arrive from the client and switch the comment box on or off.
 */
#include "online/PreviewController.h"

#include "client/Client.h"
#include "dialogs/Prompts.h"
#include "online/LoginController.h"
#include "online/Session.h"

namespace {

constexpr std::size_t ShortestComment = 4;

} // namespace

// The model is given the view and starts its requests at once, so the view has to be constructed
// first.
PreviewController::PreviewController(int saveID, int saveDate, bool openAtOnce,
                                     ControllerCallback onClosed)
    : ChildController(std::move(onClosed)),
      view(*this, saveID),
      model(view, saveID, saveDate, openAtOnce) {
    Client::Instance().Subscribe(this);
    // Builds the first comment controls, since the view's constructor makes none and a
    // subscription alone reports only later changes.
    PreviewController::NotifySessionChanged(Client::Instance());
}

PreviewController::~PreviewController() {
    Client::Instance().Unsubscribe(this);
}

void PreviewController::NotifySessionChanged(Client& client) {
    view.NotifyCommentBoxEnabledChanged(client.GetUserSession().IsSignedIn());
}

void PreviewController::Update() {
    // The login screen is let go here, on a later tick, rather than from within its own calls.
    ReleaseIfExited(login);
    if (GetSaveToOpen())
        Dismiss();
}

const SaveInfo* PreviewController::GetSaveToOpen() const {
    const SaveInfo* save = model.GetSave();
    return model.GetDoOpen() && save && save->GetGameSave() ? save : nullptr;
}

bool PreviewController::SubmitComment(const std::string& text) {
    // Counts bytes, so a letter of several bytes counts more than once.
    if (text.size() < ShortestComment) {
        ui::Open<ErrorMessage>("Error", "Comment is too short");
        return false;
    }
    if (const Result<> posted = Client::Instance().PostComment(model.GetSaveID(), text); !posted) {
        ui::Open<ErrorMessage>("Error Submitting comment", posted.Error());
        return false;
    }
    // Goes back to the first page after posting, whichever page was showing.
    model.UpdateComments(1);
    return true;
}

// A failed report leaves the preview open, so that the user can try again.
void PreviewController::Report(const std::string& reason) {
    if (!Client::Instance().FileReport(model.GetSaveID(), reason)) {
        ui::Open<ErrorMessage>("Error", "Unable file report");
        return;
    }
    Dismiss();
    ui::Open<ErrorMessage>("Information", "Report submitted");
}

void PreviewController::FavouriteSave() {
    // Null until the save's information has arrived, and the model's `SetFavourite` must not be
    // called before that.
    const SaveInfo* save = model.GetSave();
    if (!save || !IsSignedIn())
        return;
    if (const Result<> changed = model.SetFavourite(!save->favourite); !changed)
        ui::Open<ErrorMessage>("Error", changed.Error());
}

bool PreviewController::ShowCommentPage(int page) {
    // Absent comments mean that a page is still being fetched. Once the save is to be opened the
    // model fetches no more comments, so turning would only empty the panel.
    if (page < 1 || page > model.GetCommentsPageCount() || !model.GetComments() ||
        model.GetDoOpen())
        return false;
    model.UpdateComments(page);
    return true;
}

void PreviewController::ShowLogin() {
    login = std::make_unique<LoginController>();
    login->Show();
}

void PreviewController::OpenInBrowser() const {
    const std::string page = "/Browse/View.html?ID=" + std::to_string(model.GetSaveID());
    ui::WindowManager::Instance().GetDesktop().openUri(Client::Instance().SaveServerUrl(page));
}
