#pragma once

#include "interface/Button.h"

namespace ui {

class Label;

/// Copies its caption to the clipboard, and says so in a label of the same window.
class CopyTextButton : public Button {
public:
    CopyTextButton(Point position, Point size, std::string text, Label& statusLabel);

    void HandleMouseEnter(Point at) override;
    void HandleMouseLeave(Point at) override;
    void HandlePress(Point at, int button) override;

private:
    Label& status;
};

} // namespace ui
