#pragma once

#include "client/ClientListener.h"
#include "game/ChildScreens.h"
#include "interface/Keys.h"
#include "util/Colour.h"
#include "util/Point.h"
#include "util/Vec2.h"

#include <deque>
#include <string>
#include <vector>

class CommandInterface;
class GameController;
class GameModel;
class GameSave;
class GameView;
class SaveFile;
class SaveInfo;
class Tool;
struct Notification;
struct Snapshot;

using InterpreterFactory =
    std::function<std::unique_ptr<CommandInterface>(GameController&, GameModel&)>;

/// The root of the game screen. It owns the model, the view and the interpreter, carries out what
/// the player and the scripts ask for, and opens every other screen.
///
/// A `selection` is a `ToolSelection`. Points are cells of the field unless called otherwise.
class GameController : private ClientListener {
public:
    /// Without a factory there are no scripts.
    explicit GameController(const InterpreterFactory& makeInterpreter = {});
    ~GameController() override;
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    GameView& GetView() { return *gameView; }
    GameModel& GetModel() { return *gameModel; }

    // The frame and the input (GameController.cpp).

    /// Steps the simulation, at the end of the view's tick.
    void Update();
    /// The scripts' turn, after the view has been painted.
    void Tick();

    // The scripts see each event first, in window coordinates. False keeps it from the view.
    bool RouteMouseMove(ui::Point at, ui::Point delta);
    bool RouteMouseDown(ui::Point at, int button);
    bool RouteMouseUp(ui::Point at, int button);
    bool RouteMouseWheel(ui::Point at, int delta);
    bool RouteKeyDown(const ui::KeyEvent& event);
    bool RouteKeyUp(const ui::KeyEvent& event);
    void ActiveToolChanged(int selection, const Tool& tool);

    /// The cell that a point of the window shows, through the lens; always within the field.
    ui::Point ScreenToField(ui::Point inWindow) const;
    /// The top left cell of the point's block.
    static ui::Point SnapToBlock(ui::Point point);

    // Painting, stamps, the clipboard and undo (GameControllerEditing.cpp).

    /// Empties the queue.
    void ApplyStroke(int selection, std::deque<ui::Point>& points);
    void ApplyLine(int selection, ui::Point from, ui::Point to);
    void ApplyRect(int selection, ui::Point corner, ui::Point opposite);
    void ApplyFill(int selection, ui::Point at);
    void ApplyClick(int selection, ui::Point at);

    /// The new stamp's id; on failure the empty text, and the player is told.
    std::string StoreStampRegion(ui::Point corner, ui::Point opposite);
    void CopyRegion(ui::Point corner, ui::Point opposite);
    void CutRegion(ui::Point topLeft, ui::Point bottomRight);

    // These choose, change and put down the save that is being placed.
    void LoadClipboard();
    void LoadStamp();
    void TranslateSave(ui::Point offset);
    void TransformSave(Mat2 matrix);
    void PlaceSave(ui::Point topLeft);

    /// Makes the field as it is the one state that `PopUndo` returns to, any number of times.
    void PushUndo();
    void PopUndo();

    // Tools and settings (GameControllerSettings.cpp).

    void ChooseTool(int selection, Tool& tool);
    Tool& CurrentTool(int selection) const;
    void ChooseMenu(int menu);
    void SetToolStrength(float strength);
    /// On to the next shape.
    void ChangeBrush();
    /// A logarithmic step grows with the size. Either axis alone changes just that radius.
    void AdjustBrushSize(int delta, bool logarithmic, bool xAxis, bool yAxis);
    /// The bits of `PaintFlags`.
    int GetReplaceModeFlags() const;
    void SetReplaceModeFlags(int flags);

    void SetColour(ui::Colour colour);
    void SetActiveColourPreset(int index);
    void SetDecoration(bool shown);
    void ToggleDecoration();

    void SetZoomEnabled(bool enabled);
    /// Centres the lens's scope there, and moves its window to the other half of the field.
    void SetZoomPosition(ui::Point mouse);
    void AdjustZoomSize(int delta, bool logarithmic);
    void AdjustGridSize(int direction);
    /// Anything but a `PresetId` does nothing.
    void ApplyRenderPreset(int index);
    /// Flips it.
    void ShowGravityGrid();
    void ShowHud(bool shown);
    bool IsHudShown() const;
    void ShowDebugOverlay(bool shown);
    bool IsDebugOverlayShown() const;

    void SetPaused(bool paused);
    void TogglePaused();
    /// Pauses after one more frame.
    void FrameStep();
    void SwitchGravity();
    void SwitchAir();
    void ToggleAHeat();
    void ToggleNewtonianGravity();
    void InvertAirSim();
    void ResetAir();
    /// Turns every spark back into its conductor.
    void ResetSpark();

    // Names for the heads-up display; empty for what does not exist.
    std::string ElementResolve(int type, int ctype) const;
    static std::string WallName(int wall);

    // The current save (GameControllerSaves.cpp).

    // These keep a copy. A save that cannot be loaded is reported, and gives false.
    bool UseLocalSave(const SaveFile& file);
    bool UseOnlineSave(const SaveInfo& info);
    void ClearSim();
    void ReloadSim();
    /// 1 up, -1 down. Does nothing unless the player may vote.
    void Vote(int direction);

    // Screens of this computer (GameControllerLocalScreens.cpp).

    void OpenStamps();
    void OpenOptions();
    void OpenRenderOptions();
    void OpenColourPicker();
    void OpenElementSearch();
    void OpenLocalBrowse();
    /// `asCurrent` writes over the current local save, if there is one, without asking.
    void OpenLocalSaveWindow(bool asCurrent);
    void ShowConsoleWindow();
    void HideConsoleWindow();
    /// Offers to register the program with the desktop.
    static void Install();

    // Screens of the save server (GameControllerOnlineScreens.cpp).

    void ShowSaveSearch();
    /// A date of 0 is the newest version. `instant` opens the save as soon as it has arrived.
    void ShowSavePreview(int saveID, int saveDate, bool instant);
    /// Of the current online save.
    void OpenSavePreview();
    void OpenLogin();
    void OpenProfile();
    void OpenTags();
    void OpenSaveWindow();
    /// Uploads the player's own save again without asking; any other as a new one.
    void SaveAsCurrent();
    void RemoveNotification(const Notification& notification);
    void RunUpdater();

private:
    // GameController.cpp
    void SampleUnderMouse();
    void ArmStickmen();
    void RunShortcut(int key);
    void FollowSignLink(ui::Point at);
    void ReportBrush();

    // GameControllerEditing.cpp
    Tool& TakeUpTool(int selection);
    std::unique_ptr<GameSave> RegionAsSave(ui::Point corner, ui::Point opposite) const;
    void ReshapePlaceSave(Mat2 matrix, Vec2 translation);

    // GameControllerSaves.cpp
    /// With the settings that a save carries.
    std::unique_ptr<GameSave> FieldAsSave() const;
    void OverwriteLocalSave(SaveFile& current);

    // GameControllerLocalScreens.cpp
    void UseStamp(const SaveFile& stamp, bool moveToFront);
    std::vector<Tool*> SearchableTools() const;

    // GameControllerOnlineScreens.cpp
    SaveInfo FieldAsUpload() const;
    void OfferUpdate();
    void NotifyUpdateAvailable(Client& client) override;
    void NotifySessionChanged(Client& client) override;
    void NotifyNewNotification(Client& client, const ServerNotification& notification) override;

    // Each of these refers to those above it, so they are destroyed from the bottom up.
    std::unique_ptr<GameModel> gameModel;
    std::unique_ptr<GameView> gameView;
    ChildScreens screens;
    // These two keep their state from one showing to the next.
    std::unique_ptr<ChildController> consoleController;
    std::unique_ptr<ChildController> searchController;

    std::unique_ptr<Snapshot> undoPoint;
    bool firstTick = true;

    /// The first to go, because the scripts' finalisers may still use all of the above.
    std::unique_ptr<CommandInterface> commandInterface;
};
