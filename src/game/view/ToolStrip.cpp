#include "game/view/ToolStrip.h"

#include "game/GameModel.h"
#include "game/view/DecorationIcon.h"
#include "interface/Container.h"
#include "util/Numbers.h"

#include <algorithm>

namespace {

constexpr ui::Point FirstButton{FieldWidth - 39, FieldHeight + 1};
constexpr int Pitch = ToolButton::StandardSize.X + 1;
constexpr int RightEdge = FieldWidth - 2;
constexpr int ShownWidth = FieldWidth - 17;
/// A strip a little wider than is shown still stands still.
constexpr int WidestUnmoved = ShownWidth + 2;
/// From here to the field's right edge, the mouse runs through the whole strip.
constexpr int LeftmostMouse = 15;
/// What share of the hidden width the strip moves by with the mouse left of `LeftmostMouse`.
constexpr double LeftmostShare = 0.9754902;

int SlotOf(const Tool& tool, const GameModel& model) {
    for (int slot = 0; slot < ToolSelectionCount; ++slot)
        if (&model.CurrentTool(slot) == &tool)
            return slot;
    return ToolButton::NoSlot;
}

/// How far to the right the strip moves for the mouse at `mouseX` when `hidden` of its pixels do
/// not fit: not at all at the field's right edge, by nearly all of them at its left. Each step is
/// rounded as a double, which now and then decides a pixel.
int ShiftFor(int hidden, int mouseX) {
    if (mouseX >= FieldWidth)
        return 0;
    if (mouseX < LeftmostMouse)
        return ToInt(Rounded(hidden * LeftmostShare));
    const double perPixel = Rounded(static_cast<double>(FieldWidth) / (mouseX - FieldWidth));
    return -ToInt(Rounded(hidden / perPixel));
}

} // namespace

void SetInUse(ui::Button& button, bool inUse) {
    button.Visible = inUse;
    button.Locked = !inUse;
    if (!inUse)
        button.HandleMouseLeave({});
}

ToolStrip::ToolStrip(ui::Container& host, ChooseAction onChosen)
    : window(host),
      choose(std::move(onChosen)),
      scrollBar(host.Add<ui::Button>({0, FieldHeight + 21}, {FieldWidth, 2})) {
    scrollBar.Appearance.BorderHover = scrollBar.Appearance.BorderActive = ui::StyleFrameGrey;
}

void ToolStrip::Clear() {
    tools.clear();
    for (ToolButton* button : buttons)
        SetInUse(*button, false);
}

void ToolStrip::AddButton() {
    auto& button = window.Add<ToolButton>(FirstButton, ToolButton::StandardSize);
    button.SetActionCallback(
        [this, &button, index = buttons.size()] { choose(button.SelectedSlot(), *tools[index]); });
    SetInUse(button, false);
    buttons.push_back(&button);
}

void ToolStrip::ShowTools(const GameModel& model, ui::Point mouse) {
    Clear();
    for (const std::unique_ptr<Tool>& tool : model.ToolList()) {
        if (buttons.size() == tools.size())
            AddButton();
        ToolButton& button = *buttons[tools.size()];
        tools.push_back(tool.get());
        button.ShowTool(*tool);
        if (model.CurrentMenu() == SC_DECO)
            button.ShowIcon(DecorationIcon(tool->GetToolID(), model.DecorationColour()));
    }
    MarkActiveTools(model);
    Arrange(0, mouse);
}

void ToolStrip::MarkActiveTools(const GameModel& model) {
    for (std::size_t i = 0; i < tools.size(); ++i)
        buttons[i]->SetSelectedSlot(SlotOf(*tools[i], model));
}

void ToolStrip::ScrollTo(ui::Point mouse) {
    if (tools.empty())
        return;
    const int wholeWidth = static_cast<int>(tools.size()) * Pitch;
    scrollBar.Size.X = std::min(ShownWidth * ShownWidth / wholeWidth, FieldWidth - 1);
    if (wholeWidth <= WidestUnmoved) {
        scrollBar.Position.X = 1;
        return;
    }
    const int along = std::clamp(mouse.X, LeftmostMouse, FieldWidth);
    scrollBar.Position.X = (FieldWidth - scrollBar.Size.X) * along / FieldWidth;
    Arrange(ShiftFor(wholeWidth - ShownWidth, mouse.X), mouse);
}

void ToolStrip::Arrange(int shift, ui::Point mouse) {
    for (int i = 0; i < std::ssize(tools); ++i) {
        ToolButton& button = *buttons[i];
        const int x = FirstButton.X - i * Pitch + shift;
        button.Position.X = x;
        SetInUse(button, x > 0 && x + button.Size.X <= RightEdge);

        // The window notices a mouse that crosses a button, but not a button that slides under it.
        if (button.Visible && mouse.IsInside(button.Position, button.Size))
            button.HandleMouseEnter(mouse - button.Position);
        else
            button.HandleMouseLeave(mouse - button.Position);
    }
}
