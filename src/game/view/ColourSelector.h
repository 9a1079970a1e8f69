#pragma once

#include "game/ToolButton.h"

#include <span>
#include <vector>

class GameController;

/// The colour presets and the colour picker's button, shown beside the decoration tools.
class ColourSelector {
public:
    ColourSelector(ui::Container& host, GameController& gameController);
    ColourSelector(const ColourSelector&) = delete;
    ColourSelector& operator=(const ColourSelector&) = delete;

    bool IsShown() const { return picker.Visible; }
    void SetShown(bool shown);
    void ShowColour(ui::Colour colour);
    void ShowPresets(std::span<const ui::Colour> colours);
    /// -1 for none.
    void MarkPreset(int active);

private:
    void AddPreset();

    ui::Container& window;
    GameController& controller;
    ui::Button& picker;
    std::vector<ToolButton*> presets;
};
