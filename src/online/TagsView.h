#pragma once

#include "dialogs/Dialog.h"
#include "interface/Textbox.h"

class SaveInfo;
class TagsController;

/// A save's tags, one to a row, above a box for a new one.
class TagsView : public Dialog {
public:
    explicit TagsView(TagsController& owner);

    void NotifyTagsChanged(const SaveInfo& save);

protected:
    void HandleKeyDown(const ui::KeyEvent& event) override;

private:
    ui::Button& AddDeleteButton(int y, const std::string& tag);
    void AddTag();

    TagsController& controller;
    ui::Textbox& newTag;
    std::vector<ui::Component*> tagWidgets;
};
