/*
 * Keeps a row of preset buttons and a picker button just below the field, all shown or hidden
 * together. The picker's own visibility is the shown state, and presets are created on demand as
 * more colours arrive. A click on a preset makes it the active one and passes its current
 * background to the controller.
 */
#include "game/view/ColourSelector.h"

#include "game/GameController.h"
#include "game/Tool.h"
#include "game/view/ToolStrip.h"
#include "interface/Container.h"

namespace {

constexpr int RowY = FieldHeight + 1;

} // namespace

ColourSelector::ColourSelector(ui::Container& host, GameController& gameController)
    : window(host),
      controller(gameController),
      picker(host.Add<ui::Button>({FieldWidth / 2 - 8, RowY}, {16, 16}, "", "Pick Colour",
                                  [this] { controller.OpenColourPicker(); })) {
    SetShown(false);
}

void ColourSelector::SetShown(bool shown) {
    SetInUse(picker, shown);
    for (ToolButton* preset : presets)
        SetInUse(*preset, shown);
}

void ColourSelector::ShowColour(ui::Colour colour) {
    picker.Appearance.BackgroundInactive = picker.Appearance.BackgroundHover = colour;
}

// Buttons are never removed: given fewer colours than before, the surplus ones keep their old
// colour.
void ColourSelector::ShowPresets(std::span<const ui::Colour> colours) {
    while (presets.size() < colours.size())
        AddPreset();
    for (std::size_t i = 0; i < colours.size(); ++i)
        presets[i]->Appearance.BackgroundInactive = colours[i];
}

void ColourSelector::AddPreset() {
    const int index = static_cast<int>(presets.size());
    auto& button = window.Add<ToolButton>({5 + index * (ToolButton::StandardSize.X + 1), RowY},
                                          ToolButton::StandardSize, "", "Decoration Presets.");
    // The colour is read at the click, so recolouring a preset needs no new callback.
    button.SetActionCallback([this, &button, index] {
        controller.SetActiveColourPreset(index);
        controller.SetColour(button.Appearance.BackgroundInactive);
    });
    // A preset made while the row is hidden must stay hidden too.
    SetInUse(button, IsShown());
    presets.push_back(&button);
}

void ColourSelector::MarkPreset(int active) {
    for (int i = 0; i < std::ssize(presets); ++i)
        presets[i]->SetSelectedSlot(i == active ? int{LeftTool} : ToolButton::NoSlot);
}
