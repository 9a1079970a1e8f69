#pragma once

#include "interface/Button.h"

/// A button of two parts, its icon and its caption, each with an action and a tip of its own.
class SplitButton : public ui::Button {
public:
    struct Part {
        std::string toolTip;
        ui::ButtonAction action;
    };

    SplitButton(ui::Point position, ui::Point size, Icon icon, Part leftPart, Part rightPart);

    void SetCaption(std::string text);
    void SetRightToolTip(std::string text) { right.toolTip = std::move(text); }
    /// Without the split it looks like its right part alone, but both parts still act.
    void SetShowSplit(bool shown) { showSplit = shown; }

    void Activate() override;
    void HandleHover(ui::Point at) override;
    void HandlePress(ui::Point at, int button) override;

protected:
    void Paint(Graphics& g, ui::Point at) override;
    void Layout() override;

private:
    Part left;
    Part right;
    bool showSplit = true;
    bool leftDown = false; ///< the last press was on the left part
};
