/*
 * Changes a save's tags by asking the server first: TakeTags replaces the record's whole list with
 * the one in the answer and refreshes the view, while a failed answer leaves both as they were.
 */
#include "online/TagsController.h"

#include "client/Client.h"
#include "client/SaveInfo.h"

TagsController::TagsController(SaveInfo& edited, ControllerCallback onClosed)
    : ChildController(std::move(onClosed)), save(edited) {
    // The view is built without rows, so it needs the first list from here.
    view.NotifyTagsChanged(save);
}

Result<> TagsController::AddTag(const std::string& tag) {
    return TakeTags(Client::Instance().AttachTag(save.GetID(), tag));
}

Result<> TagsController::RemoveTag(const std::string& tag) {
    return TakeTags(Client::Instance().DropTag(save.GetID(), tag));
}

Result<> TagsController::TakeTags(Result<std::vector<std::string>> answer) {
    if (!answer)
        return Failure{answer.Error()};
    save.SetTags(std::move(*answer));
    view.NotifyTagsChanged(save);
    return Success;
}
