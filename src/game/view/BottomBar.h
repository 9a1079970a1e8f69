#pragma once

#include "util/Dimensions.h"

class GameController;
class GameModel;
class SaveInfo;
class SplitButton;
struct UserSession;

namespace ui {
class Button;
class Container;
} // namespace ui

/// The buttons along the bottom of the game screen: the current save, the player and the settings.
class BottomBar {
public:
    static constexpr int Top = WindowHeight - 16;

    BottomBar(ui::Container& window, GameController& controller);
    BottomBar(const BottomBar&) = delete;
    BottomBar& operator=(const BottomBar&) = delete;

    void ShowPaused(bool paused);
    void ShowSave(const GameModel& model);
    void ShowUser(const UserSession& user);
    /// Opening and saving then mean this computer, not the server.
    void UseLocalFiles(bool on);

private:
    void AddFileButtons(ui::Container& window, GameController& controller);
    void AddOpinionButtons(ui::Container& window, GameController& controller);
    void AddSettingButtons(ui::Container& window, GameController& controller);
    // `save` is null unless an online save is current.
    void ShowVote(const SaveInfo* save);
    void ShowTags(const SaveInfo* save);
    void RefreshSaveButton();

    ui::Button* searchButton = nullptr;
    ui::Button* reloadButton = nullptr;
    SplitButton* saveSimulationButton = nullptr;
    ui::Button* upVoteButton = nullptr;
    ui::Button* downVoteButton = nullptr;
    ui::Button* tagSimulationButton = nullptr;
    SplitButton* loginButton = nullptr;
    ui::Button* pauseButton = nullptr;

    bool localFiles = false;
    bool loggedIn = false;
    bool isLocalSave = false;
    bool isOwnOnlineSave = false;
};
