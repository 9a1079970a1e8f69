/*
 * Applies one kind of change to a list of saves, one request after another, as a task under a
 * progress window. `StartBulkTask` picks a row of the recipe table, which supplies the wording,
 * the client call and the policy on failure. The task walks the ids by that row and gathers the
 * ones that failed into a single closing error.
 */
#include "online/BulkTask.h"

#include "client/Client.h"
#include "dialogs/TaskWindow.h"
#include "util/Text.h"

namespace {

/// A text around the id of a save, or the ids of several.
struct Phrase {
    const char* before;
    const char* after;

    std::string About(const std::string& ids) const {
        return Format("%s [%s]%s", before, ids.c_str(), after);
    }
};

struct Recipe {
    const char* title;
    Phrase status;
    Phrase failure;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    Result<> (*apply)(const Client& client, int id);
    bool stopsAtFailure = true;
};

/// In the order of `BulkChange`.
constexpr Recipe Recipes[] = {
    {.title = "Removing saves",
     .status = {"Deleting save", " ..."},
     .failure = {"\boFailed to delete", " ..."},
     .apply = [](const Client& client, int id) { return client.RemoveSave(id); },
     .stopsAtFailure = false},
    {.title = "Unpublishing saves",
     .status = {"Hiding save", ""},
     .failure = {"\boFailed to hide", ", is this save yours?"},
     .apply = [](const Client& client, int id) { return client.HideSave(id); }},
    {.title = "Favouring saves",
     .status = {"Favouring save", ""},
     .failure = {"\boFailed to favourite", ", are you logged in?"},
     .apply = [](const Client& client, int id) { return client.SetFavourite(id, true); }},
    {.title = "Unfavouring saves",
     .status = {"Unfavouring save", ""},
     .failure = {"\boFailed to unfavourite", ", are you logged in?"},
     .apply = [](const Client& client, int id) { return client.SetFavourite(id, false); }},
};

class BulkTask : public Task {
public:
    BulkTask(const Recipe& toFollow, std::vector<int> saveIDs)
        : recipe(toFollow), ids(std::move(saveIDs)) {}

protected:
    bool Run() override {
        std::string failed;
        // Abandonment is noticed only between saves, so a request already begun is finished first.
        for (std::size_t i = 0; i < ids.size() && !IsAbandoned(); ++i) {
            const std::string id = std::to_string(ids[i]);
            ReportStatus(recipe.status.About(id));
            if (!recipe.apply(Client::Instance(), ids[i])) {
                failed += failed.empty() ? id : ", " + id;
                // The break skips the progress report, and the error below then names the one save
                // that failed. When removing, the loop goes on, so failures of 12 and 15 end as
                // "[12, 15]".
                if (recipe.stopsAtFailure)
                    break;
                ReportStatus(recipe.failure.About(id));
            }
            // Counts finished saves, failed ones included: three ids give 33, 66 and 100. The loop
            // does not run for an empty list, so there is no division by zero.
            ReportProgress(static_cast<int>((i + 1) * 100 / ids.size()));
        }
        if (!failed.empty())
            ReportError(recipe.failure.About(failed));
        return failed.empty();
    }

private:
    // Only a reference, which is good for the life of the task because the table is static.
    const Recipe& recipe;
    const std::vector<int> ids;
};

} // namespace

void StartBulkTask(BulkChange change, std::vector<int> saveIDs) {
    // The enumerator is used as the index, so a new change needs its row at the same place in the
    // table.
    const Recipe& recipe = Recipes[static_cast<int>(change)];
    ui::Open<TaskWindow>(recipe.title, MakeTask<BulkTask>(recipe, std::move(saveIDs)));
}
