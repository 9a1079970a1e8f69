#pragma once

#include "interface/Button.h"

class Tool;

/// The `ToolSelection` that a mouse button applies; none for any but the usual three.
std::optional<int> SelectionOfMouseButton(int button);

/// Stands for a tool or a colour. Its border tells which mouse button has it, and a click with any
/// of the three sets `SelectedSlot` before the action runs.
class ToolButton : public ui::Button {
public:
    static constexpr ui::Point StandardSize{30, 18};
    static constexpr ui::Point IconSize{26, 14};
    static constexpr int NoSlot = -1;

    ToolButton(ui::Point position, ui::Point size, std::string text = "", std::string tooltip = "");

    /// Takes the tool's colour and description, and its icon or else its name.
    void ShowTool(const Tool& tool);
    /// In place of the name.
    void ShowIcon(ImageBuffer icon);

    /// A `ToolSelection`, or `NoSlot`.
    int SelectedSlot() const { return slot; }
    void SetSelectedSlot(int selection);

    void HandlePress(ui::Point /*at*/, int /*button*/) override { leftPressed = true; }
    void HandleRelease(ui::Point at, int button) override;

protected:
    void Paint(Graphics& g, ui::Point at) override;

private:
    int slot = NoSlot;
};
