// The rows and columns of buttons that follow the model.
#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "interface/Button.h"
#include "interface/WindowManager.h"

namespace {

// Creates the buttons that mirror the model's lists and keeps their toggles in step with it. Menu
// buttons are created once and kept, while quick options and notifications are discarded and
// rebuilt at each change. Clicks go to the controller or to the option itself, and the model's
// notifications then bring the new state back here. A button's place in `menuButtons` is its menu
// number, which the toggling relies on.
constexpr ui::Point ColumnButtonSize{15, 15};
constexpr int ColumnX = WindowWidth - 16;
// One pixel more than a button's height, which leaves a gap of one pixel between neighbours.
constexpr int ColumnPitch = 16;
// One pitch above the element search button at WindowHeight - 32, so the two form one unbroken
// column.
constexpr int LastMenuY = WindowHeight - 48;

constexpr ui::Point FirstCloseButton{FieldWidth - 20, FieldHeight - 23};
constexpr int NotificationPitch = 17;
/// Between a notification's message and its close button.
constexpr int NotificationGap = 2;
/// Around the message.
constexpr int MessagePadding = 8;

void StyleAsNotification(ui::Appearance& look) {
    look.TextInactive = look.BorderInactive = ui::StyleAmber;
    look.TextHover = look.BorderHover = {255, 175, 0};
}

} // namespace

ui::Button& GameView::AddColumnButton(int y, char icon, std::string toolTip) {
    auto& button =
        Add<ui::Button>({ColumnX, y}, ColumnButtonSize, std::string(1, icon), std::move(toolTip));
    button.Appearance.Margin = {0, 2, 3, 2};
    return button;
}

void GameView::AddMenuButton(int menu, const GameModel& model) {
    const auto& section = model.MenuList()[menu];
    // Counted from the full list, so the column is anchored at its lower end even while buttons
    // are still being added. With 12 menus, menu 9 is 2 from the last and sits 32 pixels above it,
    // at WindowHeight - 80.
    const int fromLast = static_cast<int>(model.MenuList().size()) - 1 - menu;
    ui::Button& button = AddColumnButton(LastMenuY - fromLast * ColumnPitch, section.GetIcon(),
                                         section.GetDescription());
    button.SetTogglable(true);
    menuButtons.push_back(&button);

    // The decoration menu swaps the active tools, so a passing mouse must not open it.
    if (menu == SC_DECO) {
        button.SetActionCallback([this] { controller.ChooseMenu(SC_DECO); });
        return;
    }
    const auto openUnlessDragging = [this, menu] {
        // With a mouse button held, a stroke that strays over the column does not switch the menu.
        if (ui::WindowManager::Instance().GetHeldButtons() == 0)
            controller.ChooseMenu(menu);
    };
    button.SetMouseEnterCallback(openUnlessDragging);
    button.SetActionCallback(openUnlessDragging);
}

/// The menus are always the same ones; only their tools change.
void GameView::NotifyMenuListChanged(GameModel& model) {
    toolStrip.Clear();
    // Only the buttons still lacking are added, in order, so a repeated notification creates no
    // duplicates.
    while (menuButtons.size() < model.MenuList().size())
        AddMenuButton(static_cast<int>(menuButtons.size()), model);
}

void GameView::NotifyToolListChanged(GameModel& model) {
    for (int menu = 0; menu < std::ssize(menuButtons); ++menu)
        menuButtons[menu]->SetToggleState(menu == model.CurrentMenu());
    toolStrip.ShowTools(model, currentMouse);
    // The decoration menu is never remembered, so that toggling it off has another menu to return
    // to.
    if (model.CurrentMenu() != SC_DECO)
        lastMenu = model.CurrentMenu();
}

void GameView::ChooseTool(int slot, Tool& tool) {
    // Ctrl+Alt without Shift sends an element to the replace slot whichever button was used. It
    // comes before the test for no slot, so such a click counts even with a button that has none.
    if (ctrlBehaviour && altBehaviour && !shiftBehaviour && tool.IsElement())
        slot = ReplaceTool;
    if (slot != ToolButton::NoSlot)
        controller.ChooseTool(slot, tool);
}

void GameView::NotifyActiveToolsChanged(GameModel& model) {
    toolStrip.MarkActiveTools(model);
    // Only the left button's tool counts here, though the flag affects a line drawn with any
    // button.
    windTool = model.CurrentTool(LeftTool).IsWind();
    for (int slot = 0; slot < ToolSelectionCount; ++slot)
        controller.ActiveToolChanged(slot, model.CurrentTool(slot));
}

void GameView::NotifyQuickOptionsChanged(GameModel& model) {
    // The old buttons go first, or each change would stack a second column over them.
    Discard(quickOptionButtons);
    int y = 1;
    for (QuickOption& option : model.QuickOptions()) {
        auto& button = Add<ui::Button>({ColumnX, y}, ColumnButtonSize, option.GetIcon(),
                                       option.GetDescription(), [&option] { option.Perform(); });
        button.SetTogglable(true);
        option.AddListener(
            [&button](const QuickOption& changed) { button.SetToggleState(changed.GetToggle()); });
        quickOptionButtons.push_back(&button);
        // Starting from 1, the rows lie at 1, 17, 33 and so on.
        y += ColumnPitch;
    }
}

void GameView::NotifyColourSelectorVisibilityChanged(GameModel& model) {
    colourSelector.SetShown(model.ColourSelectorVisible());
    // Opening the selector clears the active preset, so none is preselected.
    if (model.ColourSelectorVisible())
        controller.SetActiveColourPreset(-1);
}

void GameView::NotifyColourSelectorColourChanged(GameModel& model) {
    colourSelector.ShowColour(model.DecorationColour());
    NotifyToolListChanged(model); // the decoration tools' icons show the colour
}

void GameView::NotifyColourPresetsChanged(GameModel& model) {
    colourSelector.ShowPresets(model.ColourPresets());
    // The marker is set again after the presets have been shown anew.
    NotifyColourActivePresetChanged(model);
}

void GameView::NotifyColourActivePresetChanged(GameModel& model) {
    colourSelector.MarkPreset(model.ActiveColourPreset());
}

void GameView::NotifyNotificationsChanged(GameModel& model) {
    Discard(notificationButtons);
    ui::Point at = FirstCloseButton;
    for (const Notification& notification : model.Notifications()) {
        // The width follows the text and grows to the left, so the close buttons stay in one
        // column. A text 100 wide gives a button of 108, starting 110 to the left of its close
        // button.
        const int width = Graphics::TextWidth(notification.message) + MessagePadding;
        auto& message =
            Add<ui::Button>({at.X - NotificationGap - width, at.Y}, {width, ColumnButtonSize.Y},
                            notification.message, notification.Action);

        const auto remove = [this, &notification] { controller.RemoveNotification(notification); };
        auto& close = Add<ui::Button>(at, ColumnButtonSize, "", "", remove);
        // The alternate action removes the notification just as the normal one does.
        close.SetAlternateCallback(remove);
        close.Appearance.Margin.Left += 2;
        close.Appearance.Margin.Top += 2;
        close.SetIcon(Icon::Close);

        // Both buttons are recorded, so the next rebuild discards a message together with its
        // close button.
        for (ui::Button* button : {&message, &close}) {
            StyleAsNotification(button->Appearance);
            notificationButtons.push_back(button);
        }
        // Later notifications stack upwards from the first; a pitch of 17 for a height of 15
        // leaves two pixels between them.
        at.Y -= NotificationPitch;
    }
}
