/*
 * Holds the game screen's state and tells observers when it changes. A setter stores its value and
 * then calls Notify, which first runs any menu rebuild that was put off and then calls the
 * observers in the order they were added; they read the new state back from the model. The lens
 * settings live in the renderer, and the methods here only pass them on with a notification.
 * Observers are kept as plain pointers, so each must stay alive for as long as the model can
 * notify.
 */
#include "game/GameModel.h"

#include "client/Client.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "game/BrushLibrary.h"
#include "interface/WindowManager.h"
#include "renderer/Renderer.h"
#include "simulation/Simulation.h"

#include <utility>

namespace {

using Observer = GameModelObserver;

// In lines. AppendLog drops the oldest beyond this.
constexpr std::size_t LongestLog = 100;

// What a new observer is sent, in this order, to learn the present state. A notification that is
// missing here reaches an observer only at the next change.
constexpr std::array InitialNotifications{
    &Observer::NotifyRendererChanged,
    &Observer::NotifyPausedChanged,
    &Observer::NotifySaveChanged,
    &Observer::NotifyBrushChanged,
    &Observer::NotifyMenuListChanged,
    &Observer::NotifyToolListChanged,
    &Observer::NotifyUserChanged,
    &Observer::NotifyZoomChanged,
    &Observer::NotifyColourSelectorVisibilityChanged,
    &Observer::NotifyColourSelectorColourChanged,
    &Observer::NotifyColourPresetsChanged,
    &Observer::NotifyColourActivePresetChanged,
    &Observer::NotifyQuickOptionsChanged,
    &Observer::NotifyLastToolChanged,
};

} // namespace

// Members are built in the order of their declaration, so the simulation exists before the
// renderer that is given a reference to it. No observer can be registered yet, so notifications
// sent from the body reach nobody.
GameModel::GameModel()
    : sim(std::make_unique<Simulation>()),
      ren(std::make_unique<Renderer>(ui::WindowManager::Instance().GetGraphics(), *sim)),
      brushList(LoadBrushes()) {
    ReadPreferences();
    if (UserSession session = Client::Instance().GetUserSession(); session.IsSignedIn())
        currentUser = std::move(session);
    LoadNewestStamp();
    RebuildMenus();
}

GameModel::~GameModel() {
    // Runs while the simulation and renderer still exist, since the members are destroyed only
    // after this body.
    StorePreferences();
}

void GameModel::AddObserver(GameModelObserver& observer) {
    // Done before the observer is added, so that it meets finished menus and is not told of a
    // rebuild in the middle of its introduction.
    CatchUpMenus();
    observers.push_back(&observer);
    for (const auto notification : InitialNotifications)
        (observer.*notification)(*this);
    RefreshQuickOptions();
}

void GameModel::Notify(void (GameModelObserver::*notification)(GameModel&)) {
    // Observers hear of the rebuild before anything that happened after it.
    CatchUpMenus();
    // An observer must not add another one from inside a notification: growing the vector would
    // invalidate this loop.
    for (Observer* observer : observers)
        (observer->*notification)(*this);
}

void GameModel::SetActiveMenu(int menu) {
    activeMenu = menu;
    Notify(&Observer::NotifyToolListChanged);

    Toolset* wanted = menu == SC_DECO ? &decoToolset : &regularToolset;
    // Stores the wanted set and compares it with the previous one in a single step. Moving between
    // two regular menus keeps the set, so only the tool list is announced.
    if (std::exchange(activeTools, wanted) != wanted)
        Notify(&Observer::NotifyActiveToolsChanged);
}

void GameModel::SetActiveTool(int selection, Tool& tool) {
    (*activeTools)[selection] = &tool;
    Notify(&Observer::NotifyActiveToolsChanged);
}

void GameModel::SetLastTool(Tool& tool) {
    // Using the same tool repeatedly sends nothing after the first time.
    if (std::exchange(lastTool, &tool) != &tool)
        Notify(&Observer::NotifyLastToolChanged);
}

void GameModel::SetBrushIndex(int index) {
    // With three brushes, index 3 gives 0. The list must not be empty, as the remainder would then
    // divide by zero.
    brushIndex = static_cast<int>(static_cast<unsigned>(index) % brushList.size());
    Notify(&Observer::NotifyBrushChanged);
}

void GameModel::SetDecorationColour(ui::Colour newColour) {
    colour = newColour;
    Notify(&Observer::NotifyColourSelectorColourChanged);
}

void GameModel::SetActiveColourPreset(int index) {
    // The exchange returns the previous index, so this is true only when the preset was already
    // active.
    if (std::exchange(activeColourPreset, index) == index)
        SetActiveTool(LeftTool, ToolOrNone("DEFAULT_DECOR_SET"));
    Notify(&Observer::NotifyColourActivePresetChanged);
}

void GameModel::SetPresetColour(ui::Colour newColour) {
    // Covers -1, which stands for no active preset, as well as an index past the end.
    if (activeColourPreset < 0 || activeColourPreset >= std::ssize(colourPresets))
        return;
    colourPresets[activeColourPreset] = newColour;
    Notify(&Observer::NotifyColourPresetsChanged);
}

void GameModel::SetColourSelectorVisible(bool visible) {
    if (std::exchange(colourSelector, visible) != visible)
        Notify(&Observer::NotifyColourSelectorVisibilityChanged);
}

bool GameModel::ZoomEnabled() const {
    return ren->zoomEnabled;
}

void GameModel::SetZoomEnabled(bool enabled) {
    ren->zoomEnabled = enabled;
    Notify(&Observer::NotifyZoomChanged);
}

int GameModel::ZoomSize() const {
    return ren->zoomSize;
}

void GameModel::SetZoomSize(int size) {
    ren->zoomSize = size;
    Notify(&Observer::NotifyZoomChanged);
}

int GameModel::ZoomFactor() const {
    return ren->zoomFactor;
}

void GameModel::SetZoomFactor(int factor) {
    ren->zoomFactor = factor;
    Notify(&Observer::NotifyZoomChanged);
}

ui::Point GameModel::ZoomScopePosition() const {
    return {ren->zoomScopeX, ren->zoomScopeY};
}

void GameModel::SetZoomScopePosition(ui::Point corner) {
    ren->zoomScopeX = corner.X;
    ren->zoomScopeY = corner.Y;
    Notify(&Observer::NotifyZoomChanged);
}

ui::Point GameModel::ZoomWindowPosition() const {
    return {ren->zoomWindowX, ren->zoomWindowY};
}

void GameModel::SetZoomWindowPosition(ui::Point corner) {
    ren->zoomWindowX = corner.X;
    ren->zoomWindowY = corner.Y;
    Notify(&Observer::NotifyZoomChanged);
}

void GameModel::SetSession(UserSession session) {
    currentUser = std::move(session);
    Notify(&Observer::NotifyUserChanged);
}

void GameModel::AddNotification(Notification notification) {
    notifications.push_back(std::move(notification));
    Notify(&Observer::NotifyNotificationsChanged);
}

void GameModel::RemoveNotification(const Notification& notification) {
    // Compares addresses, not contents, so two notifications with equal text stay distinct. The
    // argument must be the listed object itself, not a copy, and the caller's reference is dead
    // afterwards.
    notifications.remove_if([&](const Notification& listed) { return &listed == &notification; });
    Notify(&Observer::NotifyNotificationsChanged);
}

void GameModel::SetInfoTip(std::string text) {
    infoTip = std::move(text);
    Notify(&Observer::NotifyInfoTipChanged);
}

void GameModel::AppendLog(const std::string& line) {
    // Newest lines go to the front, so the 101st line pushes out the oldest at the back.
    consoleLog.push_front(line);
    if (consoleLog.size() > LongestLog)
        consoleLog.pop_back();
    // Notify cannot send this one, because the observer's method takes the line as a second
    // argument.
    for (Observer* observer : observers)
        observer->NotifyLogChanged(*this, consoleLog.front());
}
