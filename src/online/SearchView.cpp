/*
 * Shows the search screen and turns input into calls to the controller. What it shows of a search
 * comes from the model, whose notifications set the buttons, labels and tiles to match. A search
 * that is accepted reaches NotifySaveListChanged twice, first with an empty list while it runs,
 * then with its result. HandleUpdate drives the controller, and through it the polling for
 * results. Changes of session and daily message come from the client, to which the view is
 * subscribed from its constructor to its destructor.
 */
#include "online/SearchView.h"

#include "client/Client.h"
#include "interface/RichLabel.h"
#include "interface/SaveButton.h"
#include "interface/Spinner.h"
#include "online/SearchController.h"
#include "online/Session.h"

#include <algorithm>

namespace {

constexpr int TopRow = 10;
constexpr int TopRowHeight = 17;
constexpr int PageLabelWidth = 109;

constexpr TileGrid SaveGrid{.origin = {2, 29}, .step = {125, 94}, .gap = 2};
// Starts 92 pixels lower than the ordinary grid, to leave room for the daily message and the tags.
constexpr TileGrid FrontPageGrid{.origin = {2, 121}, .step = {125, 95}, .gap = 2, .rows = 3};
// The 24 tags that the model asks for need four rows of six, which end at 61 + 4 * 14 = 117, just
// above the front page's saves at 121.
constexpr TileGrid TagGrid{.origin = {2, 61}, .step = {104, 14}, .gap = 2, .columns = 6};

/// Shorter ones are searched only on Return.
constexpr std::size_t ShortestTypedQuery = 4;

bool IsCtrl(int key) {
    return key == ui::key::LeftCtrl || key == ui::key::RightCtrl;
}

/// The more saves have a tag, the brighter it is.
int TagShade(int uses, int usesOfFirst) {
    // Avoids a division by zero with a fixed, medium grey.
    if (usesOfFirst == 0)
        return 192;
    // The range is 127 to 255: with 200 uses for the first tag, one with 50 gets 127 + 32 = 159
    // and the first itself 255. The clamp holds even if a later tag has more uses than the first,
    // and the 64-bit product cannot overflow.
    return 127 + static_cast<int>(std::clamp<std::int64_t>(128LL * uses / usesOfFirst, 0, 128));
}

/// For the square buttons that belong to the search field.
void ShowOnlyIcon(ui::Button& button) {
    button.Appearance.Margin.Left += 2;
    button.Appearance.BorderInactive = {170, 170, 170};
}

} // namespace

// The controller creates its view before its model, so nothing here may call the controller
// directly; the callbacks only do so later, on input. The states of sort and filter are set by the
// controller's first notifications.
SearchView::SearchView(SearchController& owner)
    : Window({0, 0}, {WindowWidth, WindowHeight}),
      controller(owner),
      pages(
          *this, PageLabelWidth, [this] { controller.ShowPreviousPage(); },
          [this] { controller.ShowNextPage(); }),
      sortButton(AddTopButton(489, 61, "Sort", Icon::SortByVotes)),
      ownButton(AddFilterButton(559, 61, "My Own", Icon::MyOwn, SearchFilter::Own)),
      favouritesButton(AddFilterButton(466, 17, "", Icon::Favourite, SearchFilter::Favourites)),
      removeSelected(AddSelectionButton(0, "Delete", [this] { controller.RemoveSelected(); })),
      unpublishSelected(
          AddSelectionButton(1, "Unpublish", [this] { controller.UnpublishSelected(); })),
      favouriteSelected(
          AddSelectionButton(2, "Favourite", [this] { controller.FavouriteSelected(); })),
      clearSelection(
          AddSelectionButton(3, "Clear selection", [this] { controller.ClearSelection(); })),
      dailyMessage(Add<ui::RichLabel>({51, 30}, {527, 16}, Client::Instance().GetDailyMessage())),
      tagsLabel(Add<ui::Label>({270, 44}, {89, 16}, "\boPopular Tags:")),
      statusLabel(Add<ui::Label>({214, 206}, {200, 12})),
      spinner(Add<ui::Spinner>({302, 224}, {24, 24})) {
    sortButton.SetTogglable(true);
    sortButton.SetActionCallback([this] { controller.ChangeSort(); });
    ShowOnlyIcon(favouritesButton);
    favouriteSelected.SetEnabled(IsSignedIn());
    AddSearchField();
    Client::Instance().Subscribe(this);
}

SearchView::~SearchView() {
    // The client must not notify a view that no longer exists.
    Client::Instance().Unsubscribe(this);
}

ui::Button& SearchView::AddTopButton(int x, int width, std::string text, Icon icon) {
    auto& button = Add<ui::Button>({x, TopRow}, {width, TopRowHeight}, std::move(text));
    button.SetIcon(icon);
    return button;
}

ui::Button& SearchView::AddFilterButton(int x, int width, std::string text, Icon icon,
                                        SearchFilter filter) {
    ui::Button& button = AddTopButton(x, width, std::move(text), icon);
    button.SetTogglable(true);
    // Set after the button is made, because the callback reads the button's own toggle state:
    // switched on it applies the filter, switched off it goes back to none.
    button.SetActionCallback([this, &button, filter] {
        controller.SetFilter(button.GetToggleState() ? filter : SearchFilter::None);
    });
    return button;
}

ui::Button& SearchView::AddSelectionButton(int column, std::string text, ui::ButtonAction action) {
    // Columns 0 to 3 start at 107, 212, 317 and 422, which leaves 5 pixels between buttons. They
    // lie on the page bar and take the place of its caption while something is selected.
    return Add<ui::Button>({107 + column * 105, PageBar::Top}, {100, PageBar::Height},
                           std::move(text), std::move(action));
}

void SearchView::AddSearchField() {
    // The search field ends at 451, this button runs from 450 to 467 and the favourites button
    // starts at 466, so that neighbours overlap by one pixel.
    ui::Button& clear = AddTopButton(450, 17, "", Icon::Close);
    clear.SetActionCallback([this] { Search(""); });
    clear.Appearance.Margin.Top += 2;
    ShowOnlyIcon(clear);

    searchField = &Add<ui::Textbox>({60, TopRow}, {391, TopRowHeight}, "", "[search]",
                                    [this] { TextChanged(); });
    searchField->Appearance.Icon = Icon::Search;
    searchField->AlignLeft();
    Add<ui::Label>({10, TopRow}, {50, 16}, "Search:", ui::LeftText);
}

void SearchView::Search(const std::string& query) {
    searchField->SetText(query);
    // The query may belong to a tile or tag button that the new search discards. DoSearch takes
    // its own copy, and the reference is not read afterwards.
    controller.DoSearch(query);
}

void SearchView::TextChanged() {
    const std::string& text = searchField->GetText();
    // "wat" schedules nothing, "wate" does. An emptied field is searched too, which brings back
    // the listing without a query.
    if (text.empty() || text.size() >= ShortestTypedQuery)
        controller.ScheduleSearch(text);
}

void SearchView::NotifySaveListChanged(const SearchModel& model) {
    EnableListControls(model);
    ShowListStatus(model);
    LayOutSaves(model);
}

/// A search that runs refuses another, so nothing may start one meanwhile.
void SearchView::EnableListControls(const SearchModel& model) {
    const bool loaded = !model.IsSearching();
    const bool signedIn = IsSignedIn();
    const bool amongFavourites = model.GetFilter() == SearchFilter::Favourites;
    // Matches FavouriteSelected in the controller, which unfavours under the same condition.
    favouriteSelected.SetText(amongFavourites ? "Unfavourite" : "Favourite");
    pages.SetEnabled(loaded);
    // Among the favourites this button stays enabled while sorting and the user's own saves do
    // not, so switching it off is the way back.
    favouritesButton.SetEnabled(loaded && signedIn);
    sortButton.SetEnabled(loaded && !amongFavourites);
    ownButton.SetEnabled(loaded && !amongFavourites && signedIn);
}

/// In place of the saves while there are none.
void SearchView::ShowListStatus(const SearchModel& model) {
    const bool loaded = !model.IsSearching();
    const std::string& error = model.GetLastError();
    spinner.Visible = !loaded;
    // The model empties its list when a search starts, so the label also shows while loading.
    statusLabel.Visible = model.GetSaveList().empty();
    // An empty error means that the search worked but found nothing.
    statusLabel.SetText(loaded ? "\bo" + (error.empty() ? "No saves found" : error) : "Loading...");
}

void SearchView::LayOutSaves(const SearchModel& model) {
    Discard(saveButtons);
    const std::vector<SaveInfo>& saves = model.GetSaveList();
    const TileGrid& grid = model.GetShowTags() ? FrontPageGrid : SaveGrid;
    // Stops at whichever ends first, the grid or the list; on the front page three rows are all
    // that is shown of it.
    for (int i = 0; i < grid.Capacity() && i < std::ssize(saves); ++i)
        AddSaveButton(grid.PositionOf(i), grid.TileSize(), saves[i]);
}

void SearchView::AddSaveButton(ui::Point position, ui::Point size, const SaveInfo& save) {
    const UserSession session = CurrentSession();
    auto& button = Add<ui::SaveButton>(position, size, save);
    button.AddContextMenu(ui::SaveMenu::Online);
    button.SetSelectable(session.IsSignedIn());
    button.SetShowVotes(save.GetUserName() == session.UserName || IsStaff(session));

    // The callbacks keep the id by value, because the save belongs to the model's list, which the
    // next search empties.
    const int id = save.GetID();
    // Makes a callback that searches for a fixed text and puts it in the search field; save 42
    // gets "history:42" for its history.
    const auto searching = [this](const std::string& query) {
        return [this, query](ui::SaveButton&) { Search(query); };
    };
    const auto open = [this, id](ui::SaveButton& tile) {
        controller.OpenSave(id, tile.GetSave()->GetVersion());
    };
    const auto select = [this, id](ui::SaveButton& tile) {
        controller.Selected(id, tile.GetSelected());
    };
    button.SetActionCallback({.Activated = open,
                              .AlternateActivated = searching("history:" + std::to_string(id)),
                              .SecondAlternateActivated = searching("user:" + save.GetUserName()),
                              .SelectionToggled = select});
    saveButtons.push_back(&button);
}

void SearchView::NotifyTagListChanged(const SearchModel& model) {
    Discard(tagButtons);
    // Tags can arrive after the user has moved to another page. They are then hidden here, and the
    // model keeps them for the next time.
    dailyMessage.Visible = tagsLabel.Visible = model.GetShowTags();
    if (!model.GetShowTags())
        return;
    const std::vector<TagListing::Entry>& tags = model.GetTagList();
    // The first tag is the measure of brightness for the rest. It is read only inside the loop, so
    // an empty list does no harm.
    for (int i = 0; i < TagGrid.Capacity() && i < std::ssize(tags); ++i)
        AddTagButton(TagGrid.PositionOf(i), tags[i].Tag, TagShade(tags[i].Count, tags[0].Count));
}

void SearchView::AddTagButton(ui::Point position, const std::string& tag, int shade) {
    auto& button = Add<ui::Button>(position, TagGrid.TileSize(), tag, [this, tag] { Search(tag); });
    ui::Appearance& look = button.Appearance;
    look.TextInactive = {shade, shade, shade};
    // Less red and green with the same blue gives a bluish tint: a shade of 240 becomes 200, 200,
    // 240.
    look.TextHover = {shade * 5 / 6, shade * 5 / 6, shade};
    look.BackgroundHover = ui::StyleBlack;
    look.BorderInactive = look.BorderHover = look.BorderActive = ui::StyleBlack;
    tagButtons.push_back(&button);
}

void SearchView::NotifyPageChanged(const SearchModel& model) {
    pages.ShowPage(model.GetPageNum(), model.GetPageCount());
}

void SearchView::NotifySortChanged(const SearchModel& model) {
    const bool byDate = model.GetSort() == SearchSort::New;
    // Set from the model instead of trusting the press, since a change of sort is refused while a
    // search runs.
    sortButton.SetToggleState(byDate);
    sortButton.SetText(byDate ? "By date" : "By votes");
    sortButton.SetIcon(byDate ? Icon::SortByDate : Icon::SortByVotes);
}

void SearchView::NotifyFilterChanged(const SearchModel& model) {
    const bool own = model.GetFilter() == SearchFilter::Own;
    ownButton.SetToggleState(own);
    favouritesButton.SetToggleState(model.GetFilter() == SearchFilter::Favourites);
    // An ordinary user may change only saves of their own, so these two need the filter for them;
    // staff have them under any filter.
    for (ui::Button* button : {&removeSelected, &unpublishSelected})
        button->SetEnabled(own || IsStaff(CurrentSession()));
}

void SearchView::NotifySelectedChanged(const SearchModel& model) {
    // Brings every tile in line with the model, so that clearing the selection also unmarks the
    // tiles.
    for (ui::SaveButton* button : saveButtons)
        button->SetSelected(model.IsSelected(button->GetSave()->GetID()));
    const bool any = !model.GetSelected().empty();
    for (auto* button : {&removeSelected, &unpublishSelected, &favouriteSelected, &clearSelection})
        button->Visible = any;
    pages.SetCaptionVisible(!any);
}

void SearchView::NotifySessionChanged(Client& client) {
    // Comes first, so that saves picked by one user are not left selected for the next.
    controller.ClearSelection();
    // A filter shows other saves for another user.
    for (ui::Button* button : {&ownButton, &favouritesButton})
        if (button->GetToggleState())
            button->Activate();

    const UserSession session = client.GetUserSession();
    const bool signedIn = session.IsSignedIn();
    for (ui::Button* button : {&ownButton, &favouritesButton, &favouriteSelected})
        button->SetEnabled(signedIn);
    // For an ordinary user, deleting and unpublishing follow the filter.
    if (!signedIn || IsStaff(session)) {
        removeSelected.SetEnabled(signedIn);
        unpublishSelected.SetEnabled(signedIn);
        for (ui::SaveButton* button : saveButtons)
            button->SetSelectable(signedIn);
    }
}

void SearchView::NotifyDailyMessage(Client& client) {
    dailyMessage.SetText(client.GetDailyMessage());
}

void SearchView::HandleUpdate(float /*dt*/) {
    // The elapsed time is not needed, because delayed searches go by the desktop's clock.
    controller.Update();
}

void SearchView::HandleConfirmRequest() {
    // Searches at once and for a text of any length, unlike typing, and replaces a search that
    // typing has scheduled.
    controller.DoSearch(searchField->GetText());
}

void SearchView::HandleKeyDown(const ui::KeyEvent& event) {
    if (event.key == ui::key::Escape)
        controller.Dismiss();
    else if (IsCtrl(event.key))
        controller.InstantOpen(true);
}

void SearchView::HandleKeyUp(const ui::KeyEvent& event) {
    if (IsCtrl(event.key))
        controller.InstantOpen(false);
}
