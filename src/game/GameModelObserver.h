#pragma once

#include <string>

class GameModel;

/// Hears which part of the game model has changed, and reads the new state from the model.
class GameModelObserver {
public:
    virtual ~GameModelObserver() = default;

    // An observer gets these when it is added too, in this order.
    virtual void NotifyRendererChanged(GameModel&) {}
    virtual void NotifyPausedChanged(GameModel&) {}
    virtual void NotifySaveChanged(GameModel&) {}
    virtual void NotifyBrushChanged(GameModel&) {}
    /// Every earlier `Tool` is gone.
    virtual void NotifyMenuListChanged(GameModel&) {}
    virtual void NotifyToolListChanged(GameModel&) {}
    virtual void NotifyUserChanged(GameModel&) {}
    virtual void NotifyZoomChanged(GameModel&) {}
    virtual void NotifyColourSelectorVisibilityChanged(GameModel&) {}
    virtual void NotifyColourSelectorColourChanged(GameModel&) {}
    virtual void NotifyColourPresetsChanged(GameModel&) {}
    virtual void NotifyColourActivePresetChanged(GameModel&) {}
    virtual void NotifyQuickOptionsChanged(GameModel&) {}
    virtual void NotifyLastToolChanged(GameModel&) {}

    virtual void NotifyActiveToolsChanged(GameModel&) {}
    virtual void NotifyNotificationsChanged(GameModel&) {}
    virtual void NotifyPlaceSaveChanged(GameModel&) {}
    virtual void NotifyInfoTipChanged(GameModel&) {}
    virtual void NotifyLogChanged(GameModel&, const std::string& /*line*/) {}
};
