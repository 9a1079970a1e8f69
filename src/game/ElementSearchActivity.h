#pragma once

#include "dialogs/Dialog.h"

class GameController;
class Tool;
class ToolButton;

/// Finds tools by any part of their names, and gives the chosen one to a mouse button.
class ElementSearchActivity : public WindowActivity {
public:
    ElementSearchActivity(GameController& gameController, std::vector<Tool*> searchable);

private:
    void HandlePaint(Graphics& g) override;
    void HandleCancelRequest(ui::CancelMethod method) override;
    void HandleConfirmRequest() override;

    void SearchTools(const std::string& query);
    void AddResult(Tool& tool);
    void Choose(int selection, Tool& tool);

    GameController& controller;
    std::vector<Tool*> tools;
    Tool* firstMatch = nullptr;
    std::vector<ToolButton*> results;
};
