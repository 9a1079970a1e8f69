/*
 * Shows the client's stamps a page at a time and lets the player choose one, or select some and
 * delete them. The view turns clicks and keys into calls on the controller, which changes the
 * model and pushes the result back through the `Notify` methods. The list itself stays with the
 * client and is read anew whenever a page is shown, so after a rescan or a removal it is enough to
 * show the page again. Removal runs as a task in a window of its own and comes back through a
 * callback.
 */
#include "dialogs/StampBrowser.h"

#include "client/Client.h"
#include "dialogs/Prompts.h"
#include "dialogs/TaskWindow.h"
#include "interface/SaveButton.h"
#include "util/Text.h"

#include <algorithm>

namespace {

constexpr TileGrid Grid{.origin = {2, 52}, .step = {125, 89}, .gap = 4};
/// Between the two page buttons.
constexpr int PageLabelWidth = 527;
// The view places a page's stamps by index without checking the range, so a page must not hold
// more than the grid has places for.
static_assert(Grid.Capacity() == EntriesPerPage);

bool IsCtrl(int key) {
    return key == ui::key::LeftCtrl || key == ui::key::RightCtrl;
}

// Asks the client each time, so the count follows deletions and rescans.
int PageCount() {
    return PagesFor(Client::Instance().StampCount());
}

/// Without those whose files are missing.
std::vector<SaveFile> LoadPage(int page) {
    // May come out shorter than `EntriesPerPage`. Stamps after a missing one then move up, since
    // the view places them by their index in this result.
    std::vector<SaveFile> stamps;
    for (const std::string& id : Client::Instance().StampPage(FirstEntryOf(page), EntriesPerPage))
        if (const std::unique_ptr<SaveFile> stamp = Client::LoadStamp(id))
            stamps.push_back(std::move(*stamp));
    return stamps;
}

// Works on its own list of ids, so the selection may be cleared independently. `onFinished` is
// called without a test and must not be empty.
class RemoveSavesTask : public Task {
public:
    RemoveSavesTask(std::vector<std::string> stampIds, std::function<void()> onFinished)
        : ids(std::move(stampIds)), finished(std::move(onFinished)) {}

private:
    bool Run() override {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            ReportStatus("Deleting stamp [" + ids[i] + "] ...");
            Client::Instance().EraseStamp(ids[i]);
            // Multiplies before dividing, as integer division of the bare fraction would give 0
            // until the last one. Three ids report 33, 66 and 100.
            ReportProgress(static_cast<int>((i + 1) * 100 / ids.size()));
        }
        return true;
    }

    void FinishOnUiThread() override { finished(); }

    std::vector<std::string> ids;
    std::function<void()> finished;
};

} // namespace

LocalBrowserView::LocalBrowserView(LocalBrowserController& owner)
    : Window({0, 0}, {WindowWidth, WindowHeight}),
      controller(owner),
      pages(
          *this, PageLabelWidth, [this] { controller.ShowPreviousPage(); },
          [this] { controller.ShowNextPage(); }),
      deleteButton(Add<ui::Button>({264, PageBar::Top}, {100, PageBar::Height}, "Delete",
                                   [this] { controller.RemoveSelected(); })) {
    // Nothing is selected yet; `NotifySelectedChanged` shows the button once something is.
    deleteButton.Visible = false;
    Add<ui::Button>({507, PageBar::Top}, {60, PageBar::Height}, "Rescan",
                    [this] { controller.RescanStamps(); });
}

void LocalBrowserView::NotifyPageChanged(int page, int pageCount) {
    pages.ShowPage(page, pageCount);
    pages.SetNextVisible(page != pageCount);
}

void LocalBrowserView::NotifySavesListChanged(std::vector<SaveFile> stamps) {
    ui::SaveButtonAction action;
    action.Activated = [this](ui::SaveButton& tile) { controller.OpenSave(*tile.GetSaveFile()); };
    action.SelectionToggled = [this](ui::SaveButton& tile) {
        controller.SetSelected(tile.GetSaveFile()->GetFileName(), tile.GetSelected());
    };

    // The old tiles must be out of the list before the loop, because its size gives the position
    // of the next tile.
    Discard(tiles);
    for (SaveFile& stamp : stamps) {
        const ui::Point position = Grid.PositionOf(static_cast<int>(tiles.size()));
        auto& tile = Add<ui::SaveButton>(position, Grid.TileSize(), std::move(stamp));
        tile.SetSelectable(true);
        tile.SetActionCallback(action);
        tiles.push_back(&tile);
    }
}

// `ids` may name stamps of other pages. They match no tile here, yet keep the Delete button
// visible, as it removes them too.
void LocalBrowserView::NotifySelectedChanged(const std::vector<std::string>& ids) {
    for (ui::SaveButton* tile : tiles)
        tile->SetSelected(std::ranges::count(ids, tile->GetSaveFile()->GetFileName()) > 0);
    deleteButton.Visible = !ids.empty();
}

void LocalBrowserView::HandleKeyDown(const ui::KeyEvent& event) {
    if (event.key == ui::key::Escape)
        controller.Dismiss();
    else if (IsCtrl(event.key))
        controller.SetMoveToFront(false);
}

void LocalBrowserView::HandleKeyUp(const ui::KeyEvent& event) {
    if (IsCtrl(event.key))
        controller.SetMoveToFront(true);
}

LocalBrowserController::LocalBrowserController(ControllerCallback onClosed)
    : ChildController(std::move(onClosed)), view(*this) {
    // Calls into the view, so it has to wait until the members are built.
    ShowPage(1);
}

void LocalBrowserController::ShowPage(int page) {
    model.page = page;
    view.NotifyPageChanged(page, PageCount());
    view.NotifySavesListChanged(LoadPage(page));
}

void LocalBrowserController::ShowNextPage() {
    if (model.page < PageCount())
        ShowPage(model.page + 1);
}

// Tests only the lower bound, so it also leads back from a page past the last one.
void LocalBrowserController::ShowPreviousPage() {
    if (model.page > 1)
        ShowPage(model.page - 1);
}

void LocalBrowserController::OpenSave(const SaveFile& stamp) {
    // Copied before leaving, since the argument belongs to a tile of the view.
    model.chosen = stamp;
    Dismiss();
}

void LocalBrowserController::SetSelected(const std::string& id, bool selected) {
    // Keeps each id in the list at most once. A repeated report would otherwise be counted twice
    // in the question before deletion.
    if (selected == (std::ranges::count(model.selectedIds, id) > 0))
        return;
    if (selected)
        model.selectedIds.push_back(id);
    else
        std::erase(model.selectedIds, id);
    view.NotifySelectedChanged(model.selectedIds);
}

void LocalBrowserController::RescanStamps() {
    ui::Open<ConfirmPrompt>(
        "Rescan",
        "Rescanning the stamps folder can find stamps added to the stamps folder or recover stamps "
        "when the stamps.def file has been lost or damaged. However, be warned that this will mess "
        "up the current sorting order",
        [this](PromptAnswer answer) {
            if (answer != PromptAnswer::Confirmed)
                return;
            Client::Instance().ReindexStamps();
            ShowPage(model.page);
        });
}

void LocalBrowserController::RemoveSelected() {
    // The Delete button is hidden without a selection, so this is at least 1. The text then reads
    // "1 stamp" or, for 3, "3 stamps".
    const std::size_t count = model.selectedIds.size();
    ui::Open<ConfirmPrompt>(
        "Delete stamps",
        Format("Are you sure you want to delete %zu stamp%s?", count, count > 1 ? "s" : ""),
        [this](PromptAnswer answer) {
            if (answer == PromptAnswer::Confirmed)
                StartRemoval();
        });
}

void LocalBrowserController::StartRemoval() {
    // Runs after the task has finished. Ids of deleted stamps must not stay selected, or the next
    // removal would name them again.
    const auto showRemainder = [this] {
        model.selectedIds.clear();
        view.NotifySelectedChanged(model.selectedIds);
        ShowPage(model.page);
    };
    ui::Open<TaskWindow>("Removing stamps",
                         MakeTask<RemoveSavesTask>(model.selectedIds, showRemainder));
}
