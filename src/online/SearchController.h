#pragma once

#include "dialogs/ChildController.h"
#include "online/BulkTask.h"
#include "online/SearchModel.h"
#include "online/SearchView.h"

class PreviewController;

/// Browses the saves on the server. Its opener keeps it, so that it shows the same page again.
class SearchController : public ChildController {
public:
    /// Starts to fetch the front page.
    explicit SearchController(ControllerCallback onClosed);
    ~SearchController() override;

    ui::Window& GetView() override { return view; }
    void Update();

    /// The save chosen through the preview, for the opener to open; otherwise null.
    const SaveInfo* GetLoadedSave() const { return loadedSave ? &*loadedSave : nullptr; }
    void ReleaseLoadedSave() { loadedSave.reset(); }

    // A search that is asked for while another runs is dropped.
    void DoSearch(std::string query);
    /// Searches after a pause in the typing; a later call replaces this one.
    void ScheduleSearch(std::string query);
    void ShowPreviousPage();
    void ShowNextPage();
    void ChangeSort();
    /// Without a signed-in user there is no filter.
    void SetFilter(SearchFilter filter);

    /// While on, a preview opens its save without waiting to be told.
    void InstantOpen(bool on) { instantOpen = on; }
    /// A date of 0 stands for the newest version.
    void OpenSave(int saveID, int saveDate);

    void Selected(int saveID, bool selected);
    void ClearSelection() { model.ClearSelected(); }
    void RemoveSelected();
    void UnpublishSelected();
    /// Among the favourites it unfavours.
    void FavouriteSelected();

private:
    struct PendingSearch {
        std::string query;
        std::int64_t due; ///< by the desktop's milliseconds
    };

    void ShowPage(int page) { model.UpdateSaveList(page, model.GetLastQuery()); }
    void ConfirmChange(BulkChange change, std::string title, const char* verb);

    SearchView view{*this};
    SearchModel model{view};
    std::unique_ptr<PreviewController> preview;
    std::optional<SaveInfo> loadedSave;
    std::optional<PendingSearch> pending;
    bool instantOpen = false;
};
