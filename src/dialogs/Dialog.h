// The frame, title and bottom buttons that dialogs share, and `WindowActivity` for a dialog that
// is opened and forgotten.
#pragma once

#include "interface/Button.h"
#include "interface/Label.h"
#include "interface/WindowManager.h"

/// A framed window, with the title and the bottom row of buttons that most dialogs have.
class Dialog : public ui::Window {
public:
    static constexpr int ButtonHeight = 16;

    Dialog(ui::Point position, ui::Point size, ui::Colour frameColour = ui::StyleWhite)
        : Window(position, size), frame(frameColour) {}

protected:
    /// The frame. An override calls this first.
    void HandlePaint(Graphics& g) override;

    ui::Label& AddTitle(std::string text, ui::Colour colour, int height = 16);

    // Left-aligned buttons along the bottom edge.
    ui::Button& AddBottomButton(int x, int width, std::string text, ui::ButtonAction action);
    /// Return activates it.
    ui::Button& AddOkayButton(int x, int width, std::string text, ui::ButtonAction action);
    /// Escape activates it.
    ui::Button& AddCancelButton(int x, int width, std::string text, ui::ButtonAction action);
    /// As wide as the window; both Return and Escape activate it.
    ui::Button& AddSoleButton(std::string text, ui::ButtonAction action);

private:
    ui::Colour frame;
};

/// A dialog that is made with `ui::Open` and forgotten. It is on the screen, and has its position,
/// before the derived constructor runs, so a prompt opened there lies above it.
class WindowActivity : public Dialog {
public:
    WindowActivity(ui::Point position, ui::Point size, ui::Colour frameColour = ui::StyleWhite)
        : Dialog(position, size, frameColour) {
        Show();
    }

    /// It stays alive to the end of the running event.
    void CloseActivity() { SelfDestruct(); }
};
