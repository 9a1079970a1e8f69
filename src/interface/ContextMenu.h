#pragma once

#include "interface/Window.h"

namespace ui {

struct ContextMenuItem {
    int ID = 0;
    std::string Text;
    bool Enabled = true;
};

/// A component's pop-up menu. The choice goes to the component's `HandleMenuItem`.
class ContextMenu : public Window {
public:
    /// Takes on the look that `owner` has now.
    explicit ContextMenu(Component& owner, std::vector<ContextMenuItem> menuItems = {});

    // Changes appear when it is next shown.
    void SetItems(std::vector<ContextMenuItem> menuItems) { items = std::move(menuItems); }
    void SetItemText(int id, std::string text);

    void ShowAt(Point onScreen);

protected:
    void HandlePaint(Graphics& g) override;
    void HandleMouseDown(Point at, int button) override;

private:
    void ItemChosen(int id);

    Component& source;
    Appearance appearance;
    std::vector<ContextMenuItem> items;
};

} // namespace ui
