/*
 * Shows a save's tags in rows and passes additions and removals to the controller. Once the server
 * has accepted a change, the controller calls NotifyTagsChanged, which discards the rows and
 * builds them anew from the record. Delete buttons are made only for the save's own user and for
 * staff.
 */
#include "online/TagsView.h"

#include "client/SaveInfo.h"
#include "dialogs/Prompts.h"
#include "online/Session.h"
#include "online/TagsController.h"

namespace {

constexpr int RowHeight = 16;
constexpr std::size_t ShortestTag = 4;

bool MayDeleteTags(const SaveInfo& save) {
    const UserSession session = CurrentSession();
    return save.GetUserName() == session.UserName || IsStaff(session);
}

} // namespace

TagsView::TagsView(TagsController& owner)
    : Dialog(ui::Centred, {195, 250}),
      controller(owner),
      newTag(Add<ui::Textbox>({8, Size.Y - 40}, {Size.X - 60, RowHeight}, "", "[new tag]")) {
    newTag.AlignLeft();
    newTag.Appearance.Icon = Icon::Tag;

    // The box ends at 8 + 135 = 143, so the button runs from 147 to 187 and leaves the same margin
    // of 8 on the right.
    auto& add = Add<ui::Button>(newTag.Position + ui::Point{newTag.Size.X + 4, 0}, {40, RowHeight},
                                "Add", [this] { AddTag(); });
    add.AlignLeft();
    add.SetIcon(Icon::Add);
    add.SetEnabled(IsSignedIn());

    AddCancelButton(0, Size.X, "Close", [this] { controller.Dismiss(); });
    Add<ui::Label>({5, 5}, {185, 28},
                   "Manage tags:    \bgTags are only to \nbe used to improve search results",
                   ui::Paragraph);
}

void TagsView::NotifyTagsChanged(const SaveInfo& save) {
    Discard(tagWidgets);
    const bool deletable = MayDeleteTags(save);
    int y = 35;
    for (const std::string& tag : save.GetTags()) {
        // Each widget made here goes into `tagWidgets`, or the next call would leave it behind
        // under the new rows. The third tag sits at 35 + 2 * 16 = 67.
        tagWidgets.push_back(&Add<ui::Label>({35, y}, {120, RowHeight}, tag, ui::LeftText));
        if (deletable)
            tagWidgets.push_back(&AddDeleteButton(y + 2, tag));
        y += RowHeight;
    }
}

ui::Button& TagsView::AddDeleteButton(int y, const std::string& tag) {
    // The handler holds its own copy of the tag, since a removal replaces the save's list of tags.
    auto& button = Add<ui::Button>({15, y}, {11, 12}, "", [this, tag] {
        if (const Result<> removed = controller.RemoveTag(tag); !removed)
            ui::Open<ErrorMessage>("Could not remove tag", removed.Error());
    });
    button.Appearance.Border = {};
    button.Appearance.Margin.Top += 2;
    button.SetIcon(Icon::Delete);
    return button;
}

void TagsView::HandleKeyDown(const ui::KeyEvent& event) {
    if (IsFocused(&newTag) && (event.key == ui::key::Return || event.key == ui::key::KeypadEnter))
        AddTag();
}

// Text that is too short stays in the box to be extended. Once the server has been asked, the box
// is emptied whatever the answer.
void TagsView::AddTag() {
    if (newTag.GetText().size() < ShortestTag) {
        ui::Open<ErrorMessage>("Tag not long enough", "Must be at least 4 letters");
        return;
    }
    if (const Result<> added = controller.AddTag(newTag.GetText()); !added)
        ui::Open<ErrorMessage>("Could not add tag", added.Error());
    newTag.SetText("");
}
