#pragma once

#include "game/ToolButton.h"

#include <vector>

class GameModel;

/// The tools of the current menu, from right to left. More than fit scroll with the mouse.
///
/// Its buttons are reused and never leave the window, because a window drops the mouse events
/// that follow a removal, and menus change while the mouse sweeps over them.
class ToolStrip {
public:
    using ChooseAction = std::function<void(int slot, Tool& tool)>;

    ToolStrip(ui::Container& host, ChooseAction onChosen);
    ToolStrip(const ToolStrip&) = delete;
    ToolStrip& operator=(const ToolStrip&) = delete;

    /// Forgets every tool.
    void Clear();
    void ShowTools(const GameModel& model, ui::Point mouse);
    void MarkActiveTools(const GameModel& model);
    void ScrollTo(ui::Point mouse);

private:
    void AddButton();
    /// `shift` is how far to the right the strip has moved.
    void Arrange(int shift, ui::Point mouse);

    ui::Container& window;
    ChooseAction choose;
    ui::Button& scrollBar;
    std::vector<Tool*> tools;
    std::vector<ToolButton*> buttons; ///< one for each tool, and then spare ones
};

/// Lets a button be seen and used, or neither, without taking it out of its window.
void SetInUse(ui::Button& button, bool inUse);
