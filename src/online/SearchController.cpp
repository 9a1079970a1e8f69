/*
 * Stands between the search screen's view and its model: the view reports what the user does, this
 * code decides which page to ask for, and the model tells the view about the outcome. Update has
 * to be called regularly, since it starts a delayed search, lets the model collect what its
 * workers fetched and notices that the preview has closed.
 */
#include "online/SearchController.h"

#include "dialogs/Prompts.h"
#include "online/PreviewController.h"
#include "online/Session.h"
#include "util/Text.h"

namespace {

constexpr int TypingDelay = 600; ///< milliseconds

std::int64_t Now() {
    return ui::WindowManager::Instance().GetDesktop().milliseconds();
}

} // namespace

SearchController::SearchController(ControllerCallback onClosed)
    : ChildController(std::move(onClosed)) {
    view.NotifySortChanged(model);
    view.NotifyFilterChanged(model);
    ShowPage(1);
}

// Defined here because the unique_ptr needs the complete PreviewController to destroy it, and the
// header only declares that class.
SearchController::~SearchController() = default;

void SearchController::Update() {
    // DoSearch takes the text by value, so it has been moved out by the time DoSearch resets
    // pending. Text typed at 1000 ms is due at 1600 and searched on the first update after that.
    if (pending && Now() > pending->due)
        DoSearch(std::move(pending->query));
    model.Update();
    // A user who signed out during a search has no button left with which to leave the favourites.
    if (model.GetFilter() == SearchFilter::Favourites && !model.IsSearching() && !IsSignedIn())
        SetFilter(SearchFilter::None);
    if (ReleaseIfExited(preview) && loadedSave)
        Dismiss();
}

void SearchController::DoSearch(std::string query) {
    // A search made at once replaces the typed one that still waits, which would otherwise follow
    // it with older text.
    pending.reset();
    model.UpdateSaveList(1, std::move(query));
}

void SearchController::ScheduleSearch(std::string query) {
    pending = PendingSearch{std::move(query), Now() + TypingDelay};
}

void SearchController::ShowPreviousPage() {
    if (model.GetPageNum() > 1)
        ShowPage(model.GetPageNum() - 1);
}

void SearchController::ShowNextPage() {
    if (model.GetPageNum() < model.GetPageCount())
        ShowPage(model.GetPageNum() + 1);
}

void SearchController::ChangeSort() {
    // The old page number means nothing in another order, so the listing starts again at page 1.
    model.SetSort(model.GetSort() == SearchSort::New ? SearchSort::Best : SearchSort::New);
    ShowPage(1);
}

void SearchController::SetFilter(SearchFilter filter) {
    model.SetFilter(IsSignedIn() ? filter : SearchFilter::None);
    ShowPage(1);
}

void SearchController::OpenSave(int saveID, int saveDate) {
    // The preview shows the save's id where this screen's page number lies in its backdrop.
    ui::WindowManager::Instance().GetGraphics().FillRect(204, 404, 204, 20, Black.WithAlpha(150));
    OpenChild(preview, saveID, saveDate, instantOpen, [this] {
        loadedSave.reset();
        // A copy, which does not depend on the preview once that is released.
        if (const SaveInfo* save = preview->GetSaveToOpen())
            loadedSave = *save;
    });
}

void SearchController::Selected(int saveID, bool selected) {
    if (!IsSignedIn())
        return;
    if (selected)
        model.SelectSave(saveID);
    else
        model.DeselectSave(saveID);
}

void SearchController::RemoveSelected() {
    ConfirmChange(BulkChange::Remove, "Delete saves", "delete");
}

void SearchController::UnpublishSelected() {
    ConfirmChange(BulkChange::Unpublish, "Unpublish saves", "hide");
}

void SearchController::ConfirmChange(BulkChange change, std::string title, const char* verb) {
    const std::size_t count = model.GetSelected().size();
    // One save gives "delete 1 save?", three give "delete 3 saves?".
    const std::string question =
        Format("Are you sure you want to %s %zu save%s?", verb, count, count > 1 ? "s" : "");
    ui::Open<ConfirmPrompt>(std::move(title), question, [this, change](PromptAnswer answer) {
        if (answer != PromptAnswer::Confirmed)
            return;
        // The task has to get the ids before the selection is cleared. They are read on
        // confirmation, not when the prompt opens.
        StartBulkTask(change, model.GetSelected());
        model.ClearSelected();
        ShowPage(model.GetPageNum());
    });
}

void SearchController::FavouriteSelected() {
    // Decides the direction of the change just as the view decides the button's text. No question
    // is asked first.
    const bool amongFavourites = model.GetFilter() == SearchFilter::Favourites;
    StartBulkTask(amongFavourites ? BulkChange::Unfavour : BulkChange::Favour, model.GetSelected());
    model.ClearSelected();
}
