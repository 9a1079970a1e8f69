#pragma once

#include "client/Result.h"
#include "dialogs/ChildController.h"
#include "online/TagsView.h"

/// The tags screen. It changes a save's tags on the server, blocking until that has answered, and
/// then in the record it was given.
class TagsController : public ChildController {
public:
    /// `edited` must outlive the screen's being open.
    TagsController(SaveInfo& edited, ControllerCallback onClosed);

    ui::Window& GetView() override { return view; }

    Result<> AddTag(const std::string& tag);
    Result<> RemoveTag(const std::string& tag);

private:
    Result<> TakeTags(Result<std::vector<std::string>> answer);

    SaveInfo& save;
    TagsView view{*this};
};
