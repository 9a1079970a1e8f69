// Opening the screens that need no save server.
#include "client/Client.h"
#include "client/DesktopIntegration.h"
#include "client/SaveFile.h"
#include "dialogs/ColourPickerActivity.h"
#include "dialogs/FileBrowserActivity.h"
#include "dialogs/LocalSaveActivity.h"
#include "dialogs/LocalSaves.h"
#include "dialogs/Prompts.h"
#include "dialogs/RenderOptions.h"
#include "dialogs/StampBrowser.h"
#include "game/ElementSearchActivity.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/OptionsScreen.h"
#include "game/console/ConsoleController.h"

void GameController::OpenStamps() {
    screens.OpenAndThen<LocalBrowserController>([this](LocalBrowserController& browser) {
        // Null means that no stamp was picked, and then the save being placed stays as it was.
        if (const SaveFile* stamp = browser.GetSave())
            UseStamp(*stamp, browser.GetMoveToFront());
    });
}

void GameController::UseStamp(const SaveFile& stamp, bool moveToFront) {
    // The stamp has to be set before LoadStamp, which takes whatever stamp the model holds at that
    // time. Moving it to the front concerns only the client's stamps, not what gets placed.
    gameModel->SetStamp(stamp.GetGameSave());
    if (moveToFront)
        Client::Instance().BringStampToFront(stamp.GetFileName());
    LoadStamp();
}

void GameController::OpenOptions() {
    screens.Open<OptionsController>(*gameModel, [this] { gameModel->RefreshQuickOptions(); });
}

void GameController::OpenRenderOptions() {
    screens.Open<RenderController>(gameModel->GetRenderer());
}

void GameController::OpenColourPicker() {
    ui::Open<ColourPickerActivity>(gameModel->DecorationColour(),
                                   [this](ui::Colour colour) { SetColour(colour); });
}

void GameController::OpenElementSearch() {
    ui::Open<ElementSearchActivity>(*this, SearchableTools());
}

// Gathers the menus' tools in menu order, then those that are in no menu. The pointers are
// borrowed from the model's lists, so they are good only for as long as those lists keep their
// tools.
std::vector<Tool*> GameController::SearchableTools() const {
    std::vector<Tool*> tools;
    for (const Menu& menu : gameModel->MenuList())
        for (const auto& tool : menu.GetToolList())
            tools.push_back(tool.get());
    for (const auto& tool : gameModel->UnlistedTools())
        tools.push_back(tool.get());
    return tools;
}

void GameController::OpenLocalBrowse() {
    // The result of UseLocalSave is not needed here, since it reports a save that cannot be loaded
    // by itself.
    ui::Open<FileBrowserActivity>(LocalSaveFolder,
                                  [this](const SaveFile& file) { UseLocalSave(file); });
}

void GameController::OpenLocalSaveWindow(bool asCurrent) {
    SaveFile* current = gameModel->LocalSave();
    // Without a current local save there is nothing to write over, so even `asCurrent` goes on to
    // the window.
    if (asCurrent && current) {
        OverwriteLocalSave(*current);
        return;
    }
    // The window starts from the current save's name, if there is one, and from the field as it is
    // at this moment. Once stored, the file becomes the current local save.
    SaveFile file(current ? current->GetDisplayName() : "");
    file.SetGameSave(FieldAsSave());
    ui::Open<LocalSaveActivity>(std::move(file),
                                [this](const SaveFile& saved) { UseLocalSave(saved); });
}

void GameController::ShowConsoleWindow() {
    // Made at the first showing and then reused. It is bound to the interpreter of that time, so
    // commandInterface must not be replaced after this.
    if (!consoleController)
        consoleController = std::make_unique<ConsoleController>(*commandInterface);
    consoleController->Show();
}

void GameController::HideConsoleWindow() {
    // A console that was never shown has no controller yet. One that lies beneath another window
    // is left as it is, so this cannot disturb the window on top.
    if (consoleController && consoleController->GetView().IsOnTop())
        consoleController->Dismiss();
}

void GameController::Install() {
    ui::Open<ConfirmPrompt>(
        "Install The Mirelab",
        "Do you wish to install The Mirelab on this computer?\n"
        "This allows you to open save files and saves directly from the website.",
        [](PromptAnswer answer) {
            // Anything but a clear yes leaves the computer unchanged. Tick does not offer again by
            // itself, because it has already stored that the question was put.
            if (answer != PromptAnswer::Confirmed)
                return;
            if (InstallDesktopIntegration())
                ui::Open<InformationMessage>("Install Success", "The installation completed!");
            else
                ui::Open<ErrorMessage>("Could not install",
                                       "The installation did not complete due to an error");
        });
}
