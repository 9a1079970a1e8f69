/*
 * Draws the console strip and turns keys into calls on the controller. The command box holds the
 * plain line, while a highlighted copy is what it displays. Changes come back from the model: a
 * new entry rebuilds the labels, and a moved cursor replaces the text in the box.
 */
#include "game/console/ConsoleView.h"

#include "game/console/ConsoleController.h"
#include "interface/Textbox.h"

namespace {

constexpr int StripHeight = 150;
constexpr int RowHeight = 16;
constexpr int CommandTop = StripHeight - RowHeight;

// The strip darkens the field under it, and two rules frame the command box.
constexpr int ShadeAlpha = 110;
constexpr int CommandRuleAlpha = 160;
constexpr int LowerEdgeAlpha = 200;

} // namespace

ConsoleView::ConsoleView(ConsoleController& consoleController)
    : Window({}, {WindowWidth, StripHeight}),
      controller(consoleController),
      commandBox(Add<ui::Textbox>({0, CommandTop}, {WindowWidth, RowHeight})) {
    commandBox.AlignLeft();
    commandBox.SetBorder(false);
    commandBox.SetActionCallback([this] { Highlight(); });
    FocusComponent(&commandBox);
}

void ConsoleView::NotifyPreviousCommandsChanged(const ConsoleModel& model) {
    // The labels are rebuilt from nothing on each change, so the old ones must go first.
    Discard(historyLabels);
    const ui::Point half{Size.X / 2, RowHeight};
    const auto& history = model.GetPreviousCommands();
    int y = CommandTop - RowHeight;
    // Rows are filled upwards from the newest line. They start at y = 134 - 16 = 118 and end at 6,
    // so at most 8 entries show, however long the history is.
    for (auto entry = history.rbegin(); entry != history.rend() && y > 0; ++entry, y -= RowHeight) {
        historyLabels.push_back(
            &Add<ui::Label>({half.X, y}, half, entry->ReturnValue, ui::LeftText));
        historyLabels.push_back(&Add<ui::Label>({0, y}, half, entry->Command, ui::LeftText));
    }
}

void ConsoleView::NotifyCurrentCommandChanged(const ConsoleModel& model) {
    SetLine(model.GetCurrentCommand().Command);
}

void ConsoleView::SetLine(std::string line) {
    commandBox.SetText(std::move(line));
    Highlight();
}

void ConsoleView::Highlight() {
    // Only the displayed text gets the colour escapes; `GetText` must stay plain, as it is what
    // gets run.
    commandBox.SetDisplayText(controller.HighlightCommand(commandBox.GetText()));
}

void ConsoleView::DispatchKeyDown(const ui::KeyEvent& event) {
    switch (event.key) {
    case ui::key::Return:
    case ui::key::KeypadEnter:
        controller.RunCommand(commandBox.GetText());
        // Clears the box for the next line, also after an empty one that closed the console.
        SetLine("");
        break;
    case ui::key::Escape:
    case '`':
        // The key that closes the console also types a tilde, which has to reach the command box
        // as text.
        if (event.character == '~')
            Window::DispatchKeyDown(event);
        else
            controller.CloseConsole();
        break;
    case ui::key::Up: controller.PreviousCommand(); break;
    case ui::key::Down: controller.NextCommand(); break;
    default: Window::DispatchKeyDown(event);
    }
}

void ConsoleView::HandlePaint(Graphics& g) {
    const auto rule = [&](int y, int alpha) {
        g.DrawLine(Position.X, Position.Y + y, Position.X + Size.X, Position.Y + y,
                   White.WithAlpha(alpha));
    };
    g.FillRect(Position.X, Position.Y, Size.X, Size.Y, Black.WithAlpha(ShadeAlpha));
    rule(CommandTop, CommandRuleAlpha);
    rule(StripHeight, LowerEdgeAlpha);
}
