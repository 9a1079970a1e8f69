/*
 * Paints a dialog's frame and places its title and bottom row. The button helpers all go through
 * `AddBottomButton`; the okay and cancel ones also store the button in `OkayButton` or
 * `CancelButton`.
 */
#include "dialogs/Dialog.h"

void Dialog::HandlePaint(Graphics& g) {
    // The frame is drawn second, since the cleared area covers its lines.
    g.ClearRect(Position.X - 2, Position.Y - 2, Size.X + 3, Size.Y + 3);
    g.DrawRect(Position.X, Position.Y, Size.X, Size.Y, frame);
}

ui::Label& Dialog::AddTitle(std::string text, ui::Colour colour, int height) {
    return Add<ui::Label>({4, 5}, {Size.X - 8, height}, std::move(text), ui::LeftText.In(colour));
}

ui::Button& Dialog::AddBottomButton(int x, int width, std::string text, ui::ButtonAction action) {
    auto& button = Add<ui::Button>({x, Size.Y - ButtonHeight}, {width, ButtonHeight},
                                   std::move(text), std::move(action));
    button.AlignLeft();
    return button;
}

ui::Button& Dialog::AddOkayButton(int x, int width, std::string text, ui::ButtonAction action) {
    OkayButton = &AddBottomButton(x, width, std::move(text), std::move(action));
    return *OkayButton;
}

ui::Button& Dialog::AddCancelButton(int x, int width, std::string text, ui::ButtonAction action) {
    CancelButton = &AddBottomButton(x, width, std::move(text), std::move(action));
    return *CancelButton;
}

ui::Button& Dialog::AddSoleButton(std::string text, ui::ButtonAction action) {
    // One button fills both roles: `AddOkayButton` stores it as `OkayButton`, and the same pointer
    // becomes `CancelButton`.
    CancelButton = &AddOkayButton(0, Size.X, std::move(text), std::move(action));
    return *CancelButton;
}
