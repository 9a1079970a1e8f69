/*
 * Builds a pop-up window of buttons afresh each time it is shown, from a stored list of items. A
 * button passes its item's id to ItemChosen, which closes the menu and then calls the owner, so
 * the owner must still exist at that point.
 */
#include "interface/ContextMenu.h"

#include "interface/Button.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int MenuWidth = 100;
constexpr int ItemHeight = 16;
constexpr Rgba Background{100, 100, 100};

} // namespace

ContextMenu::ContextMenu(Component& owner, std::vector<ContextMenuItem> menuItems)
    : Window({}, {}), source(owner), appearance(owner.Appearance), items(std::move(menuItems)) {}

void ContextMenu::SetItemText(int id, std::string text) {
    if (const auto item = std::ranges::find(items, id, &ContextMenuItem::ID); item != items.end())
        item->Text = std::move(text);
}

void ContextMenu::ShowAt(Point onScreen) {
    DiscardAll();
    Position = onScreen;
    Size = {MenuWidth, ItemHeight * static_cast<int>(items.size())};
    int y = 1;
    for (const ContextMenuItem& item : items) {
        auto& button = Add<Button>({1, y}, {MenuWidth - 2, ItemHeight}, item.Text,
                                   [this, id = item.ID] { ItemChosen(id); });
        button.Appearance = appearance;
        button.SetEnabled(item.Enabled);
        // Three items start at y 1, 16 and 31, and the last ends at 47 within a height of 48.
        y += ItemHeight - 1; // neighbours share a border
    }
    Show();
}

void ContextMenu::ItemChosen(int id) {
    Close();
    Halt();
    source.HandleMenuItem(id);
}

void ContextMenu::HandlePaint(Graphics& g) {
    g.FillRect(Position.X, Position.Y, Size.X, Size.Y, Background);
    g.DrawRect(Position.X, Position.Y, Size.X, Size.Y, appearance.BackgroundInactive);
}

void ContextMenu::HandleMouseDown(Point at, int /*button*/) {
    // The leftmost column and the top row count as outside, so a press there closes the menu too.
    if (!at.IsInside(Position + Point{1, 1}, Size - Point{1, 1}))
        Close();
}

} // namespace ui
