/*
 * Collects a save from two independent requests, one for its bytes and one for its information,
 * and fetches its comments a page at a time. `CompleteSave` runs after either answer and goes on
 * only when both are there. Each change is stored first and then announced, because the view reads
 * the new state back from the model.
 */
#include "online/PreviewModel.h"

#include "client/Client.h"
#include "client/requests/RequestBroker.h"
#include "dialogs/Paging.h"
#include "dialogs/Prompts.h"
#include "online/PreviewView.h"
#include "simulation/saves/ParseException.h"
#include "util/Text.h"

PreviewModel::PreviewModel(PreviewView& observer, int id, int date, bool openAtOnce)
    : view(observer), saveID(id), doOpen(openAtOnce) {
    const auto receiveData = [this](Bytes data) {
        saveData = std::move(data);
        CompleteSave();
    };
    const auto receiveInfo = [this](SaveInfo info) {
        save = std::move(info);
        CompleteSave();
    };
    const auto fail = [this](const std::string& reason) { view.NotifyLoadFailed(reason); };

    const Client& client = Client::Instance();
    RequestBroker::Instance().Submit(client.RequestSaveData(id, date), listener, receiveData, fail);
    RequestBroker::Instance().Submit(client.GetSaveAsync(id, date), listener, receiveInfo, fail);
    FetchComments();
}

void PreviewModel::CompleteSave() {
    // The answers may come in either order, and the first to come stops here.
    if (!save || !saveData)
        return;
    commentCount = save->comments;
    // A save that cannot be parsed gets a message, and the view is not told of it, so its labels
    // stay empty.
    try {
        save->SetGameSave(std::make_unique<GameSave>(std::move(*saveData)));
    } catch (const ParseException&) {
        ui::Open<ErrorMessage>("Error", "Save file corrupt or from newer version");
        return;
    }
    view.NotifySaveChanged(*save);
    view.NotifyCommentsPageChanged(*this);
}

Result<> PreviewModel::SetFavourite(bool favourite) {
    // `value` throws if the information is missing, so callers check `GetSave` first.
    SaveInfo& info = save.value();
    if (!Client::Instance().SetFavourite(info.GetID(), favourite))
        return Failure{Format("Error, could not %s. the save, are you logged in?",
                              favourite ? "fav" : "unfav")};
    // Changed only after the server has agreed, so a refusal leaves the button as it was.
    info.favourite = favourite;
    view.NotifySaveChanged(info);
    return Success;
}

int PreviewModel::GetCommentsPageCount() const {
    return PagesFor(commentCount);
}

void PreviewModel::UpdateComments(int page) {
    if (!comments)
        return;
    // Emptied before the fetch, which makes the view clear its panel and makes further page turns
    // be ignored until the answer comes.
    comments.reset();
    commentsPage = page;
    FetchComments();
    view.NotifyCommentsChanged(*this);
    view.NotifyCommentsPageChanged(*this);
}

void PreviewModel::FetchComments() {
    // Read at each fetch, so asking to open the save also stops later pages, not just the first.
    if (doOpen)
        return;
    RequestBroker::Instance().Submit(
        Client::Instance().GetCommentsAsync(saveID, FirstEntryOf(commentsPage), EntriesPerPage),
        listener, [this](std::vector<CommentRecord> page) {
            comments = std::move(page);
            view.NotifyCommentsChanged(*this);
        });
}
