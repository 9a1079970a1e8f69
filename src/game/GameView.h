#pragma once

#include "game/GameModelObserver.h"
#include "interface/Window.h"

class GameController;
struct PointSample;

/// What a drag on the field does instead of painting.
enum class SelectMode { SelectNone, SelectStamp, SelectCopy, SelectCut, PlaceSave };

/// The window of the game screen.
class GameView : public ui::Window, public GameModelObserver {
public:
    explicit GameView(GameController& gameController);
    ~GameView() override;

    /// In window coordinates.
    ui::Point GetMousePosition() const;
    void SetSample(const PointSample& underMouse);

    bool GetHudEnable() const;
    void SetHudEnable(bool shown);
    bool GetDebugHUD() const;
    void SetDebugHUD(bool shown);

    SelectMode GetSelectMode() const;
    void BeginStampSelection();
};
