// Opening the screens that need no save server.
#include "client/Client.h"
#include "client/DesktopIntegration.h"
#include "client/SaveFile.h"
#include "dialogs/Prompts.h"
#include "game/GameController.h"
#include "game/GameModel.h"

void GameController::OpenStamps() {}

void GameController::UseStamp(const SaveFile& stamp, bool moveToFront) {
    gameModel->SetStamp(stamp.GetGameSave());
    if (moveToFront)
        Client::Instance().BringStampToFront(stamp.GetFileName());
    LoadStamp();
}

void GameController::OpenOptions() {}

void GameController::OpenRenderOptions() {}

void GameController::OpenColourPicker() {}

void GameController::OpenElementSearch() {}

std::vector<Tool*> GameController::SearchableTools() const {
    std::vector<Tool*> tools;
    for (const Menu& menu : gameModel->MenuList())
        for (const auto& tool : menu.GetToolList())
            tools.push_back(tool.get());
    for (const auto& tool : gameModel->UnlistedTools())
        tools.push_back(tool.get());
    return tools;
}

void GameController::OpenLocalBrowse() {}

void GameController::OpenLocalSaveWindow(bool asCurrent) {
    SaveFile* current = gameModel->LocalSave();
    if (asCurrent && current) {
        OverwriteLocalSave(*current);
        return;
    }
    SaveFile file(current ? current->GetDisplayName() : "");
    file.SetGameSave(FieldAsSave());
}

void GameController::ShowConsoleWindow() {
    if (consoleController && !consoleController->GetView().IsOnTop())
        consoleController->Show();
}

void GameController::HideConsoleWindow() {
    if (consoleController && consoleController->GetView().IsOnTop())
        consoleController->Dismiss();
}

void GameController::Install() {
    ui::Open<ConfirmPrompt>(
        "Install The Mirelab",
        "Do you wish to install The Mirelab on this computer?\n"
        "This allows you to open save files and saves directly from the website.",
        [](PromptAnswer answer) {
            if (answer != PromptAnswer::Confirmed)
                return;
            if (InstallDesktopIntegration())
                ui::Open<InformationMessage>("Install Success", "The installation completed!");
            else
                ui::Open<ErrorMessage>("Could not install",
                                       "The installation did not complete due to an error");
        });
}
