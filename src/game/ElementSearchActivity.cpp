/*
 * Lets the player find a tool by part of its name and assign it to a selection slot. Each search
 * discards the old result buttons, builds new ones from the tools given at construction, and
 * remembers the first match. Clicking a result, or confirming the first match, ends in `Choose`,
 * which hands the tool to the controller and closes the window.
 */
#include "game/ElementSearchActivity.h"

#include "dialogs/Paging.h"
#include "game/GameController.h"
#include "game/Tool.h"
#include "game/ToolButton.h"
#include "interface/Textbox.h"
#include "util/Text.h"

namespace {

constexpr ui::Point SearchBoxPosition{8, 23};
constexpr int SearchBoxHeight = 17;
constexpr int ButtonRowHeight = 15;

// The results lie in a frame between the search box and the buttons.
constexpr int ResultsTop = SearchBoxPosition.Y + SearchBoxHeight + 8;
constexpr int ResultsBottomMargin = 23; ///< from the window's lower edge
// The last row ends at 48 + 2 + 12 * 19 = 278, just inside the frame, whose lower edge is at 302 -
// 23 = 279.
constexpr TileGrid Grid{.origin = {SearchBoxPosition.X + 2, ResultsTop + 2},
                        .step = {31, 19},
                        .gap = 1,
                        .columns = 7,
                        .rows = 12};

} // namespace

ElementSearchActivity::ElementSearchActivity(GameController& gameController,
                                             std::vector<Tool*> searchable)
    : WindowActivity(ui::Centred, {236, 302}),
      controller(gameController),
      tools(std::move(searchable)) {
    AddTitle("Element Search", ui::StyleLightBlue, 15);
    auto& searchBox =
        Add<ui::Textbox>(SearchBoxPosition, {Size.X - 2 * SearchBoxPosition.X, SearchBoxHeight});
    searchBox.AlignLeft();
    searchBox.SetActionCallback([this, &searchBox] { SearchTools(searchBox.GetText()); });
    FocusComponent(&searchBox);

    const int buttonsTop = Size.Y - ButtonRowHeight;
    Add<ui::Button>({Size.X / 2, buttonsTop}, {Size.X / 2, ButtonRowHeight}, "OK", [this] {
        if (firstMatch)
            Choose(LeftTool, *firstMatch);
    });
    // One wider than half, so that it overlaps the edge of the OK button.
    Add<ui::Button>({0, buttonsTop}, {Size.X / 2 + 1, ButtonRowHeight}, "Close",
                    [this] { CloseActivity(); });
    // An empty text is found in every name, so the window opens with the first tools already
    // listed.
    SearchTools("");
}

void ElementSearchActivity::SearchTools(const std::string& query) {
    // Has to be cleared along with the results, or OK could choose a tool that no longer matches.
    firstMatch = nullptr;
    Discard(results);
    const std::string wanted = ToLower(query);
    for (Tool* tool : tools)
        if (std::ssize(results) < Grid.Capacity() &&
            ToLower(tool->GetName()).find(wanted) != std::string::npos)
            AddResult(*tool);
}

void ElementSearchActivity::AddResult(Tool& tool) {
    const int index = static_cast<int>(results.size());
    auto& button = Add<ToolButton>(Grid.PositionOf(index), Grid.TileSize());
    button.ShowTool(tool);
    // The slot tells which selection the tool is meant for; without one the click chooses nothing.
    button.SetActionCallback([this, &button, &tool] {
        if (button.SelectedSlot() != ToolButton::NoSlot)
            Choose(button.SelectedSlot(), tool);
    });
    // Backwards, so that a tool held by several mouse buttons shows the first.
    for (const int selection : {MiddleTool, RightTool, LeftTool})
        if (&controller.CurrentTool(selection) == &tool)
            button.SetSelectedSlot(selection);

    results.push_back(&button);
    // Results are added in the order of `tools`, so this is the tool on the first button.
    if (!firstMatch)
        firstMatch = &tool;
}

void ElementSearchActivity::Choose(int selection, Tool& tool) {
    controller.ChooseTool(selection, tool);
    CloseActivity();
}

// Unlike the OK button, this closes the window when nothing matches.
void ElementSearchActivity::HandleConfirmRequest() {
    if (firstMatch)
        Choose(LeftTool, *firstMatch);
    else
        CloseActivity();
}

void ElementSearchActivity::HandleCancelRequest(ui::CancelMethod method) {
    // Other ways of cancelling leave the window open.
    if (method == ui::CancelMethod::Escape)
        CloseActivity();
}

void ElementSearchActivity::HandlePaint(Graphics& g) {
    Dialog::HandlePaint(g);
    const int resultsHeight = Size.Y - ResultsBottomMargin - ResultsTop;
    g.DrawRect(Position.X + SearchBoxPosition.X, Position.Y + ResultsTop,
               Size.X - 2 * SearchBoxPosition.X, resultsHeight, White.WithAlpha(180));
}
