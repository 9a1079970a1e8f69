#pragma once

#include "client/UserSession.h"
#include "game/GameModelObserver.h"
#include "game/Menu.h"
#include "game/Notification.h"
#include "game/QuickOption.h"
#include "simulation/MenuSections.h"

#include <array>
#include <deque>
#include <list>
#include <stdexcept>

class GameController;
class GameSave;
class Renderer;
class SaveFile;
class SaveInfo;

/// A vote that failed or a save that cannot be loaded, in words for the player.
class GameModelException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The state of the game screen: the simulation and its renderer, the tools and brushes, and the
/// saves in use. Its settings come from the preferences, and go back there when it is destroyed.
class GameModel {
public:
    GameModel();
    ~GameModel();
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    /// Tells it the present state at once. Observers are never removed.
    void AddObserver(GameModelObserver& observer);

    Simulation& GetSimulation() const { return *sim; }
    Renderer& GetRenderer() const { return *ren; }

    // Menus and tools.

    /// Makes every tool anew from the element table. The active tools are found again by their
    /// identifiers; any other reference to a tool is no longer good.
    void RebuildMenus();
    /// The same, but only once something next reads the tools or the model next tells its
    /// observers anything, so that a script that changes a thousand elements rebuilds them once.
    /// Until then the old tools stay, as they were.
    void RebuildMenusLater() { menusOutOfDate = true; }
    /// Runs a rebuild that was put off, if any. The model's readers of tools call it themselves.
    void CatchUpMenus() const {
        if (menusOutOfDate) [[unlikely]]
            RebuildPutOffMenus();
    }
    /// By `MenuSectionId`.
    const std::vector<Menu>& MenuList() const {
        CatchUpMenus();
        return menuList;
    }
    int CurrentMenu() const { return activeMenu; }
    /// The decoration menu has active tools of its own.
    void SetActiveMenu(int menu);
    /// The tools of the current menu.
    const std::vector<std::unique_ptr<Tool>>& ToolList() const {
        CatchUpMenus();
        return menuList[activeMenu].GetToolList();
    }
    /// The tools of the elements that no menu shows.
    const std::vector<std::unique_ptr<Tool>>& UnlistedTools() const {
        CatchUpMenus();
        return unlistedTools;
    }
    /// Among the tools of the menus; null when there is none.
    Tool* FindTool(std::string_view identifier) const;
    /// Listed or not; null unless the element is enabled.
    Tool* FindElementTool(int element) const;

    /// By `ToolSelection`. An empty selection gives a tool that does nothing.
    Tool& CurrentTool(int selection) const {
        CatchUpMenus();
        return *(*activeTools)[selection];
    }
    void SetActiveTool(int selection, Tool& tool);
    /// The one that was used or chosen last.
    Tool& LastTool() const {
        CatchUpMenus();
        return *lastTool;
    }
    void SetLastTool(Tool& tool);
    float ToolStrength() const { return toolStrength; }
    void SetToolStrength(float strength) { toolStrength = strength; }

    const std::vector<std::unique_ptr<Brush>>& Brushes() const { return brushList; }
    Brush& CurrentBrush() const { return *brushList[brushIndex]; }
    int BrushIndex() const { return brushIndex; }
    /// Wraps round.
    void SetBrushIndex(int index);

    // Decoration.

    ui::Colour DecorationColour() const { return colour; }
    void SetDecorationColour(ui::Colour newColour);
    const std::vector<ui::Colour>& ColourPresets() const { return colourPresets; }
    /// -1 for none.
    int ActiveColourPreset() const { return activeColourPreset; }
    /// Choosing the active one again gives the left button the tool that draws decoration.
    void SetActiveColourPreset(int index);
    /// Changes the active preset, if there is one.
    void SetPresetColour(ui::Colour newColour);
    bool ColourSelectorVisible() const { return colourSelector; }
    void SetColourSelectorVisible(bool visible);

    // Settings.

    bool IsPaused() const;
    void SetPausedState(bool paused);
    /// Lets that many more frames run while paused.
    void FrameStep(int frames);
    /// The player's choice. Loading a save opens the field's edges until it is next cleared.
    int GetEdgeMode() const { return edgeMode; }
    void SetEdgeMode(int mode);
    bool AmbientHeatEnabled() const;
    void SetAmbientHeat(bool on);
    bool NewtonianGravityEnabled() const;
    /// Restarts it when it is on already. Tells nobody.
    void SetNewtonianGravity(bool on);
    bool GravityGridShown() const;
    void SetGravityGridShown(bool shown);
    bool DecorationsShown() const;
    void SetDecorationsShown(bool shown);

    void RebuildQuickOptions(GameController& controller);
    std::vector<QuickOption>& QuickOptions() { return quickOptions; }
    /// For after a setting was changed by other means than its quick option.
    void RefreshQuickOptions() const;

    // The lens magnifies the scope, a square of `ZoomSize` cells, into the zoom window.

    bool ZoomEnabled() const;
    void SetZoomEnabled(bool enabled);
    int ZoomSize() const;
    void SetZoomSize(int size);
    int ZoomFactor() const;
    void SetZoomFactor(int factor);
    ui::Point ZoomScopePosition() const;
    void SetZoomScopePosition(ui::Point corner);
    ui::Point ZoomWindowPosition() const;
    void SetZoomWindowPosition(ui::Point corner);

    // The current save is an online one, a local one or none. The setters keep a copy and load the
    // `GameSave` in it, if any; when that cannot be read they throw `GameModelException` and change
    // nothing.

    SaveInfo* OnlineSave() const { return currentSave.get(); }
    void SetOnlineSave(const SaveInfo* info);
    SaveFile* LocalSave() const { return currentFile.get(); }
    void SetLocalSave(const SaveFile* file);
    /// Empties the field and resets the settings that belong to a save.
    void ClearSimulation();
    /// On the online save, if there is one. Throws `GameModelException`.
    void SetVote(int direction);

    // Pieces of field. Each may be null.

    const GameSave* Stamp() const { return stamp.get(); }
    /// Keeps a copy.
    void SetStamp(const GameSave* save);
    /// Also stores it. Gives its id, or the empty text when it could not be written.
    std::string AddStamp(std::unique_ptr<GameSave> save);
    const GameSave* Clipboard() const { return clipboard.get(); }
    void SetClipboard(std::unique_ptr<GameSave> save);
    /// What follows the mouse, waiting to be placed.
    GameSave* PlaceSave() const { return placeSave.get(); }
    /// Keeps an expanded copy. Given `PlaceSave` itself, it only announces a change.
    void SetPlaceSave(const GameSave* save);

    // The player, and messages for the player.

    const UserSession& GetSession() const { return currentUser; }
    void SetSession(UserSession session);
    /// Oldest first. Each stays where it is until it is removed.
    const std::list<Notification>& Notifications() const { return notifications; }
    void AddNotification(Notification notification);
    void RemoveNotification(const Notification& notification);
    const std::string& InfoTip() const { return infoTip; }
    void SetInfoTip(std::string text);
    /// Newest first.
    const std::deque<std::string>& ConsoleLog() const { return consoleLog; }
    void AppendLog(const std::string& line);

private:
    using Toolset = std::array<Tool*, ToolSelectionCount>;

    void Notify(void (GameModelObserver::*notification)(GameModel&));

    // GameModelSettings.cpp
    void ReadPreferences();
    void StorePreferences() const;
    void AnnounceSwitch(std::string_view name, bool on);

    // ToolCatalogue.cpp
    void RebuildPutOffMenus() const;
    void AddElementTools();
    Tool& ToolOrNone(std::string_view identifier);

    // GameModelSaves.cpp
    void LoadNewestStamp();
    void CurrentSaveChanged(GameSave* content);
    void LoadIntoField(GameSave& save);

    std::vector<GameModelObserver*> observers;
    std::unique_ptr<Simulation> sim;
    std::unique_ptr<Renderer> ren;
    int edgeMode = 0;
    std::vector<QuickOption> quickOptions;

    std::vector<Menu> menuList;
    bool menusOutOfDate = false;
    int activeMenu = SC_RIDUVAS;
    std::vector<std::unique_ptr<Tool>> unlistedTools;
    std::vector<Tool*> elementTools; ///< by element id
    Tool noTool;
    Toolset regularToolset{&noTool, &noTool, &noTool, &noTool};
    Toolset decoToolset = regularToolset;
    Toolset* activeTools = &regularToolset;
    Tool* lastTool = &noTool;
    float toolStrength = 1.0f;

    std::vector<std::unique_ptr<Brush>> brushList;
    int brushIndex = 0;

    ui::Colour colour;
    std::vector<ui::Colour> colourPresets{{255, 255, 255}, {0, 255, 255}, {255, 0, 255},
                                          {255, 255, 0},   {255, 0, 0},   {0, 255, 0},
                                          {0, 0, 255},     {0, 0, 0}};
    int activeColourPreset = -1;
    bool colourSelector = false;

    std::unique_ptr<SaveInfo> currentSave;
    std::unique_ptr<SaveFile> currentFile;
    std::unique_ptr<GameSave> stamp;
    std::unique_ptr<GameSave> clipboard;
    std::unique_ptr<GameSave> placeSave;

    UserSession currentUser;
    std::list<Notification> notifications;
    std::string infoTip;
    std::deque<std::string> consoleLog;
};
