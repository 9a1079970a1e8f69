#include "game/ElementSearchActivity.h"

#include "dialogs/Paging.h"
#include "game/GameController.h"
#include "game/Tool.h"
#include "game/ToolButton.h"
#include "interface/Textbox.h"
#include "util/Text.h"

namespace {

constexpr TileGrid Grid{.origin = {10, 50}, .step = {31, 19}, .gap = 1, .columns = 7, .rows = 12};

} // namespace

ElementSearchActivity::ElementSearchActivity(GameController& gameController,
                                             std::vector<Tool*> searchable)
    : WindowActivity(ui::Centred, {236, 302}),
      controller(gameController),
      tools(std::move(searchable)) {
    AddTitle("Element Search", ui::StyleLightBlue, 15);
    auto& searchBox = Add<ui::Textbox>({8, 23}, {Size.X - 16, 17});
    searchBox.AlignLeft();
    searchBox.SetActionCallback([this, &searchBox] { SearchTools(searchBox.GetText()); });
    FocusComponent(&searchBox);

    Add<ui::Button>({Size.X / 2, Size.Y - 15}, {Size.X / 2, 15}, "OK", [this] {
        if (firstMatch)
            Choose(LeftTool, *firstMatch);
    });
    Add<ui::Button>({0, Size.Y - 15}, {Size.X / 2 + 1, 15}, "Close", [this] { CloseActivity(); });
    SearchTools("");
}

void ElementSearchActivity::SearchTools(const std::string& query) {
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
    button.SetActionCallback([this, &button, &tool] {
        if (button.SelectedSlot() != ToolButton::NoSlot)
            Choose(button.SelectedSlot(), tool);
    });
    // Backwards, so that a tool held by several mouse buttons shows the first.
    for (const int selection : {MiddleTool, RightTool, LeftTool})
        if (&controller.CurrentTool(selection) == &tool)
            button.SetSelectedSlot(selection);

    results.push_back(&button);
    if (!firstMatch)
        firstMatch = &tool;
}

void ElementSearchActivity::Choose(int selection, Tool& tool) {
    controller.ChooseTool(selection, tool);
    CloseActivity();
}

void ElementSearchActivity::HandleConfirmRequest() {
    if (firstMatch)
        Choose(LeftTool, *firstMatch);
    else
        CloseActivity();
}

void ElementSearchActivity::HandleCancelRequest(ui::CancelMethod method) {
    if (method == ui::CancelMethod::Escape)
        CloseActivity();
}

void ElementSearchActivity::HandlePaint(Graphics& g) {
    Dialog::HandlePaint(g);
    g.DrawRect(Position.X + 8, Position.Y + 48, Size.X - 16, 231, White.WithAlpha(180));
}
