#pragma once

#include "interface/Component.h"
#include "interface/Owned.h"

#include <vector>

namespace ui {

struct DropDownOption {
    std::string text;
    int value = -1;

    bool operator==(const DropDownOption&) const = default;
};

using DropDownOptions = std::vector<DropDownOption>;
using DropDownAction = std::function<void(const DropDownOption&)>;

/// Shows one of several options, and lists them all when pressed. Only the user's choice runs the
/// action.
class DropDown : public Component {
public:
    DropDown(Point position, Point size, const DropDownOptions& initialOptions = {},
             DropDownAction onChanged = {});

    /// Unless an equal one is there.
    void AddOption(const DropDownOption& option);
    /// ("", -1) while none is selected.
    const DropDownOption& GetOption() const { return selected; }
    // These select the first match, if there is one.
    void SetOptionByText(std::string_view text);
    void SetOptionByValue(int value);
    void SetActionCallback(DropDownAction action) { optionChanged = std::move(action); }

    void HandleMouseEnter(Point /*at*/) override { mouseInside = true; }
    void HandleMouseLeave(Point /*at*/) override { mouseInside = false; }
    void HandlePress(Point at, int button) override;

protected:
    void Paint(Graphics& g, Point at) override;
    void Layout() override { LayoutText(selected.text); }

private:
    void Select(DropDownOptions::const_iterator option);

    DropDownOptions options;
    DropDownOption selected;
    bool mouseInside = false;
    DropDownAction optionChanged;
    Owned<Window> list;
};

} // namespace ui
