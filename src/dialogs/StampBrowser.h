// The screen on which the player chooses a stamp to place, or deletes some.
#pragma once

#include "client/SaveFile.h"
#include "dialogs/ChildController.h"
#include "dialogs/Paging.h"
#include "interface/Window.h"

class LocalBrowserController;

namespace ui {
class SaveButton;
}

/// Where the player stands in the client's list of stamps.
struct LocalBrowserModel {
    int page = 1;                         ///< past the last one after that was emptied
    std::vector<std::string> selectedIds; ///< from any page, in the order of their selection
    std::optional<SaveFile> chosen;
    bool moveToFront = true;
};

class LocalBrowserView : public ui::Window {
public:
    explicit LocalBrowserView(LocalBrowserController& owner);

    void NotifyPageChanged(int page, int pageCount);
    void NotifySavesListChanged(std::vector<SaveFile> stamps);
    void NotifySelectedChanged(const std::vector<std::string>& ids);

private:
    void HandleWheel(ui::Point /*at*/, int delta) override { pages.HandleWheel(delta); }
    void HandleKeyDown(const ui::KeyEvent& event) override;
    void HandleKeyUp(const ui::KeyEvent& event) override;

    LocalBrowserController& controller;
    PageBar pages;
    ui::Button& deleteButton;
    std::vector<ui::SaveButton*> tiles;
};

class LocalBrowserController : public ChildController {
public:
    explicit LocalBrowserController(ControllerCallback onClosed);

    ui::Window& GetView() override { return view; }

    /// The chosen stamp, or null. That of a damaged file holds no save.
    const SaveFile* GetSave() const { return model.chosen ? &*model.chosen : nullptr; }
    /// Whether the chosen stamp is to become the first of the list.
    bool GetMoveToFront() const { return model.moveToFront; }
    void SetMoveToFront(bool on) { model.moveToFront = on; }

    /// Chooses the stamp and leaves.
    void OpenSave(const SaveFile& stamp);
    void SetSelected(const std::string& id, bool selected);
    void ShowNextPage();
    void ShowPreviousPage();

    // These ask first.
    void RescanStamps();
    void RemoveSelected();

private:
    void ShowPage(int page);
    void StartRemoval();

    LocalBrowserModel model;
    LocalBrowserView view;
};
