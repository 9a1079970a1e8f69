/*
 * Shows the selected option and, when pressed, opens a separate window with one button per option.
 * A chosen button hands its text back through a callback, which selects the matching option and
 * then runs the action. Setting an option from code goes through the same Select but runs no
 * action.
 */
#include "interface/DropDown.h"

#include "interface/Button.h"
#include "interface/Window.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int OptionHeight = 16;
constexpr Point ListOverhang{5, 3};

class DropDownWindow : public Window {
public:
    using Choice = std::function<void(const std::string& text)>;

    // An owner 80 wide with three options gets a list 90 wide and 3 * 16 + 1 = 49 high, with
    // buttons at y 1, 17 and 33.
    DropDownWindow(const Component& owner, const DropDownOptions& options, const Choice& chosen)
        : Window(owner.GetScreenPosition() - ListOverhang,
                 {owner.Size.X + 2 * ListOverhang.X,
                  OptionHeight * static_cast<int>(options.size()) + 1}) {
        int y = 1;
        for (const DropDownOption& option : options) {
            auto& button = Add<Button>({1, y}, {Size.X - 2, OptionHeight}, option.text);
            // The action runs after the constructor's references have ended, so it keeps its own
            // copies of chosen and text.
            button.SetActionCallback([this, chosen, text = option.text] {
                SelfDestruct();
                chosen(text);
            });
            button.Appearance = owner.Appearance;
            if (y > 1)
                button.Appearance.Border = {0, 1, 1, 1};
            y += OptionHeight;
        }
    }

private:
    void HandlePaint(Graphics& g) override { g.ClearRect(Position.X, Position.Y, Size.X, Size.Y); }
    void HandleCancelRequest(CancelMethod /*method*/) override { SelfDestruct(); }
};

} // namespace

DropDown::DropDown(Point position, Point size, const DropDownOptions& initialOptions,
                   DropDownAction onChanged)
    : Component(position, size), optionChanged(std::move(onChanged)) {
    for (const DropDownOption& option : initialOptions)
        AddOption(option);
}

void DropDown::AddOption(const DropDownOption& option) {
    if (std::ranges::find(options, option) == options.end())
        options.push_back(option);
}

void DropDown::SetOptionByText(std::string_view text) {
    Select(std::ranges::find(options, text, &DropDownOption::text));
}

void DropDown::SetOptionByValue(int value) {
    Select(std::ranges::find(options, value, &DropDownOption::value));
}

void DropDown::Select(DropDownOptions::const_iterator option) {
    if (option == options.end())
        return;
    selected = *option;
    // Draw lays out only on a change of size, so new text has to be laid out here.
    Layout();
}

void DropDown::HandlePress(Point /*at*/, int /*button*/) {
    // Assigning retires a list still held from an earlier press.
    list = MakeOwned<DropDownWindow>(*this, options, [this](const std::string& text) {
        SetOptionByText(text);
        // A copy, so the action may select another option without changing its own argument.
        Notify(optionChanged, DropDownOption(selected));
    });
    list->Show();
}

void DropDown::Paint(Graphics& g, Point at) {
    const StateColours colours =
        Appearance.ColoursFor(mouseInside ? WidgetState::Hover : WidgetState::Inactive);
    g.FillRect(at.X - 1, at.Y - 1, Size.X + 2, Size.Y + 2, colours.background);
    g.DrawRect(at.X, at.Y, Size.X, Size.Y, colours.border);
    g.DrawText(at.X + TextPosition.X, at.Y + TextPosition.Y, selected.text, colours.text);
}

} // namespace ui
