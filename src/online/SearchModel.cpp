/*
 * Runs searches on workers and hands their results to the view from Update. UpdateSaveList empties
 * the list and starts the workers; Update polls them without waiting for a thread and, once one is
 * done, takes its result and notifies the view. A valid saveWorker is what counts as a running
 * search, and until its result is taken, new searches and changes of sort or filter are refused.
 */
#include "online/SearchModel.h"

#include "client/Client.h"
#include "dialogs/Paging.h"
#include "online/SearchView.h"
#include "online/Session.h"

#include <algorithm>

namespace {

constexpr int PopularTags = 24;
/// The row of the front page that the tags take up.
constexpr int SavesUnderTags = 5;

/// Where no thread can be started, the work is done when its result is taken.
constexpr std::launch OnWorker = std::launch::async | std::launch::deferred;

template <class Value>
bool HasFinished(const std::future<Value>& worker) {
    // A deferred task never reports ready, so anything but a timeout counts as finished; get then
    // does the work on the calling thread.
    return worker.valid() &&
           worker.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

} // namespace

void SearchModel::UpdateSaveList(int newPage, std::string newQuery) {
    if (IsSearching())
        return;
    page = newPage;
    query = std::move(newQuery);
    saves.clear();
    lastError.clear();

    const Client* client = &Client::Instance();
    // Tags are kept once fetched. A list still empty, as after a failed fetch, is asked for again
    // at the next search that shows the front page.
    if (GetShowTags() && tags.empty() && !tagWorker.valid())
        tagWorker =
            std::async(OnWorker, &Client::FetchTagList, client, 0, PopularTags, "", &closing);
    saveWorker =
        std::async(OnWorker, &Client::QuerySaves, client, FirstEntryOf(page), EntriesPerPage, query,
                   sort == SearchSort::New ? "date" : "votes", Category(), &closing);

    // The view is told only after saveWorker is set, because it asks IsSearching to choose between
    // loading and finished.
    view.NotifySaveListChanged(*this);
    view.NotifyTagListChanged(*this);
    view.NotifyPageChanged(*this);
    ClearSelected();
}

std::string SearchModel::Category() const {
    const UserSession session = CurrentSession();
    if (filter == SearchFilter::Own && session.IsSignedIn())
        return "by:" + session.UserName;
    return filter == SearchFilter::Favourites ? "Favourites" : "";
}

void SearchModel::Update() {
    // get leaves the future invalid before TakeSaves runs, so the view is told of a search that
    // has ended.
    if (HasFinished(saveWorker))
        TakeSaves(saveWorker.get());
    if (HasFinished(tagWorker)) {
        if (Result<TagListing> listing = tagWorker.get())
            tags = std::move(listing->Tags);
        view.NotifyTagListChanged(*this);
    }
}

void SearchModel::TakeSaves(Result<SaveListing> listing) {
    lastError = listing.Error();
    resultCount = listing ? listing->Total : 0;
    if (listing)
        saves = std::move(listing->Saves);
    view.NotifyPageChanged(*this);
    view.NotifySaveListChanged(*this);
}

bool SearchModel::IsDefaultListing() const {
    return sort == SearchSort::Best && filter == SearchFilter::None && query.empty();
}

int SearchModel::GetPageCount() const {
    // Asks IsDefaultListing rather than GetShowTags, so that the count does not change from page
    // to page: 40 results count as 45 on page 1 and on page 2. The 64-bit sum cannot overflow.
    return PagesFor(std::int64_t(resultCount) + (IsDefaultListing() ? SavesUnderTags : 0));
}

void SearchModel::SetSort(SearchSort newSort) {
    if (!IsSearching())
        sort = newSort;
    view.NotifySortChanged(*this);
}

void SearchModel::SetFilter(SearchFilter newFilter) {
    if (!IsSearching())
        filter = newFilter;
    view.NotifyFilterChanged(*this);
}

bool SearchModel::IsSelected(int id) const {
    return std::ranges::find(selected, id) != selected.end();
}

void SearchModel::SelectSave(int id) {
    if (IsSelected(id))
        return;
    selected.push_back(id);
    view.NotifySelectedChanged(*this);
}

void SearchModel::DeselectSave(int id) {
    if (std::erase(selected, id) > 0)
        view.NotifySelectedChanged(*this);
}

void SearchModel::ClearSelected() {
    selected.clear();
    view.NotifySelectedChanged(*this);
}
