#pragma once

#include "interface/Window.h"

class ConsoleController;
class ConsoleModel;
namespace ui {
class Label;
class Textbox;
} // namespace ui

/// The strip across the top of the game screen: a command box, and above it the last lines, each
/// with its answer beside it.
class ConsoleView final : public ui::Window {
public:
    explicit ConsoleView(ConsoleController& consoleController);

    void NotifyPreviousCommandsChanged(const ConsoleModel& model);
    void NotifyCurrentCommandChanged(const ConsoleModel& model);

    void DispatchKeyDown(const ui::KeyEvent& event) override;

private:
    void HandlePaint(Graphics& g) override;
    void SetLine(std::string line);
    void Highlight();

    ConsoleController& controller;
    ui::Textbox& commandBox;
    std::vector<ui::Label*> historyLabels;
};
