/*
 * Declares a window that talks to its controller through a reference and learns of changes through
 * its Notify methods. The ones for search results, pages and selection are handed the model as a
 * const reference, and the window keeps no model of its own. Changes of session and the daily
 * message come in through the ClientListener base instead.
 */
#pragma once

#include "client/ClientListener.h"
#include "dialogs/Paging.h"
#include "interface/Textbox.h"
#include "interface/Window.h"

class SaveInfo;
class SearchController;
class SearchModel;
// An enum class declared without a type has int underneath, so the full definition must not choose
// another one.
enum class SearchFilter;

namespace ui {
class RichLabel;
class SaveButton;
} // namespace ui

/// The search screen: the query along the top, a page of saves, and what can be done with the
/// selected ones along the bottom.
class SearchView : public ui::Window, private ClientListener {
public:
    explicit SearchView(SearchController& owner);
    ~SearchView() override;

    void NotifySaveListChanged(const SearchModel& model);
    void NotifyTagListChanged(const SearchModel& model);
    void NotifyPageChanged(const SearchModel& model);
    void NotifySortChanged(const SearchModel& model);
    void NotifyFilterChanged(const SearchModel& model);
    void NotifySelectedChanged(const SearchModel& model);

protected:
    void HandleUpdate(float dt) override;
    void HandleConfirmRequest() override;
    // The position is ignored, so the wheel turns pages wherever the pointer is.
    void HandleWheel(ui::Point /*at*/, int delta) override { pages.HandleWheel(delta); }
    void HandleKeyDown(const ui::KeyEvent& event) override;
    void HandleKeyUp(const ui::KeyEvent& event) override;

private:
    // The listener base is private, so only this class can pass itself on as a ClientListener.
    void NotifySessionChanged(Client& client) override;
    void NotifyDailyMessage(Client& client) override;

    ui::Button& AddTopButton(int x, int width, std::string text, Icon icon);
    ui::Button& AddFilterButton(int x, int width, std::string text, Icon icon, SearchFilter filter);
    ui::Button& AddSelectionButton(int column, std::string text, ui::ButtonAction action);
    void AddSearchField();
    void EnableListControls(const SearchModel& model);
    void ShowListStatus(const SearchModel& model);
    void LayOutSaves(const SearchModel& model);
    void AddSaveButton(ui::Point position, ui::Point size, const SaveInfo& save);
    void AddTagButton(ui::Point position, const std::string& tag, int shade);

    void Search(const std::string& query);
    void TextChanged();

    SearchController& controller;
    PageBar pages;
    ui::Button& sortButton;
    ui::Button& ownButton;
    ui::Button& favouritesButton;
    // Unlike the reference members, which the constructor must bind in the order declared here,
    // this one starts as null.
    ui::Textbox* searchField = nullptr;

    ui::Button& removeSelected;
    ui::Button& unpublishSelected;
    ui::Button& favouriteSelected;
    ui::Button& clearSelection;

    ui::RichLabel& dailyMessage;
    ui::Label& tagsLabel;
    ui::Label& statusLabel; ///< in place of the saves
    ui::Component& spinner;
    std::vector<ui::Button*> tagButtons;
    std::vector<ui::SaveButton*> saveButtons;
};
