#pragma once

#include "interface/Component.h"

namespace ui {

using ButtonAction = std::function<void()>;

/// A push button or a toggle. A caption that does not fit is shortened with "...".
class Button : public Component {
public:
    Button(Point position, Point size, std::string text = "", std::string tooltip = "",
           ButtonAction onActivated = {});
    Button(Point position, Point size, std::string text, ButtonAction onActivated);

    const std::string& GetText() const { return fullText; }
    void SetText(std::string text);
    void SetIcon(Icon icon);
    void SetTooltip(std::string text) { toolTip = std::move(text); }

    bool GetEnabled() const { return enabled; }
    void SetEnabled(bool on) { enabled = on; }

    /// Also switches it off.
    void SetTogglable(bool on);
    bool GetToggleState() const { return toggled; }
    void SetToggleState(bool on) { toggled = on; }

    /// For a left click; a toggle has flipped by then.
    void SetActionCallback(ButtonAction action) { activated = std::move(action); }
    /// For a right click.
    void SetAlternateCallback(ButtonAction action) { alternateActivated = std::move(action); }
    void SetMouseEnterCallback(ButtonAction action) { mouseEntered = std::move(action); }

    // These run the action, if the button is enabled.
    virtual void Activate();
    void AlternateActivate();

    void HandleHover(Point at) override;
    void HandleMouseEnter(Point at) override;
    void HandleMouseLeave(Point at) override;
    void HandlePress(Point at, int button) override;
    void HandleRelease(Point at, int button) override;

protected:
    void Paint(Graphics& g, Point at) override;
    void Layout() override { FitText(); }
    void FitText();
    WidgetState GetState() const;

    std::string toolTip;
    std::string displayText;
    bool leftPressed = false;
    bool mouseInside = false;

private:
    void PaintBorder(Graphics& g, Point at, Rgba colour) const;

    std::string fullText;
    bool enabled = true;
    bool rightPressed = false;
    bool togglable = false;
    bool toggled = false;
    ButtonAction activated;
    ButtonAction alternateActivated;
    ButtonAction mouseEntered;
};

} // namespace ui
