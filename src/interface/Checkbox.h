#pragma once

#include "interface/Component.h"

namespace ui {

using CheckboxAction = std::function<void(bool checked)>;

/// A box that any mouse button toggles, with a text or an icon beside it.
class Checkbox : public Component {
public:
    Checkbox(Point position, Point size, std::string caption = "", std::string tooltip = "",
             CheckboxAction onToggled = {});
    Checkbox(Point position, Point size, std::string caption, CheckboxAction onToggled);

    const std::string& GetText() const { return text; }
    void SetText(std::string caption) { text = std::move(caption); }
    /// Shown in place of the text.
    void SetIcon(Icon icon) { Appearance.Icon = icon; }

    bool GetChecked() const { return checked; }
    /// Does not run the action.
    void SetChecked(bool on) { checked = on; }
    void SetActionCallback(CheckboxAction action) { toggled = std::move(action); }

    void HandleHover(Point at) override { RequestTooltip(at, toolTip); }
    void HandleMouseEnter(Point /*at*/) override { mouseInside = true; }
    void HandleMouseLeave(Point /*at*/) override { mouseInside = false; }
    void HandlePress(Point at, int button) override;

protected:
    void Paint(Graphics& g, Point at) override;

private:
    std::string text;
    std::string toolTip;
    bool checked = false;
    bool mouseInside = false;
    CheckboxAction toggled;
};

} // namespace ui
