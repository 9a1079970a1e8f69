#pragma once

#include "client/Listings.h"
#include "client/Result.h"
#include "client/http/PollableFlag.h"

#include <future>

class SearchView;

enum class SearchSort { Best, New };
enum class SearchFilter { None, Own, Favourites };

/// One page of the server's saves, the popular tags and the selection. The lists are fetched on
/// threads that share nothing with the model but the flag that cancels them.
class SearchModel {
public:
    explicit SearchModel(SearchView& observer) : view(observer) {}
    /// Does not wait for a slow server.
    ~SearchModel() { closing.Set(); }

    /// Starts a search, unless one is running.
    void UpdateSaveList(int newPage, std::string newQuery);
    /// Takes over what the workers have fetched.
    void Update();

    bool IsSearching() const { return saveWorker.valid(); }
    const std::vector<SaveInfo>& GetSaveList() const { return saves; }
    const std::vector<TagListing::Entry>& GetTagList() const { return tags; }
    const std::string& GetLastQuery() const { return query; }
    /// Why the search failed; empty when it only found nothing.
    const std::string& GetLastError() const { return lastError; }
    int GetPageNum() const { return page; }
    int GetPageCount() const;
    /// Whether this is the front page, on which the tags take the place of a row of saves.
    bool GetShowTags() const { return page == 1 && IsDefaultListing(); }

    // While a search runs the setters only make the view show the old value again.
    SearchSort GetSort() const { return sort; }
    void SetSort(SearchSort newSort);
    SearchFilter GetFilter() const { return filter; }
    void SetFilter(SearchFilter newFilter);

    /// Save ids, in the order they were selected.
    const std::vector<int>& GetSelected() const { return selected; }
    bool IsSelected(int id) const;
    void SelectSave(int id);
    void DeselectSave(int id);
    void ClearSelected();

private:
    bool IsDefaultListing() const;
    std::string Category() const;
    void TakeSaves(Result<SaveListing> listing);

    SearchView& view;
    SearchSort sort = SearchSort::Best;
    SearchFilter filter = SearchFilter::None;
    std::string query;
    int page = 1;

    std::vector<SaveInfo> saves;
    int resultCount = 0; ///< on all pages together
    std::string lastError;
    std::vector<TagListing::Entry> tags;
    std::vector<int> selected;

    PollableFlag closing; ///< must outlive the workers, which are joined as they are destroyed
    std::future<Result<SaveListing>> saveWorker;
    std::future<Result<TagListing>> tagWorker;
};
