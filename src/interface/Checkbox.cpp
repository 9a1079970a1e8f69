#include "interface/Checkbox.h"

namespace ui {

Checkbox::Checkbox(Point position, Point size, std::string caption, std::string tooltip,
                   CheckboxAction onToggled)
    : Component(position, size),
      text(std::move(caption)),
      toolTip(std::move(tooltip)),
      toggled(std::move(onToggled)) {}

Checkbox::Checkbox(Point position, Point size, std::string caption, CheckboxAction onToggled)
    : Checkbox(position, size, std::move(caption), "", std::move(onToggled)) {}

void Checkbox::HandlePress(Point /*at*/, int /*button*/) {
    checked = !checked;
    Notify(toggled, checked);
}

void Checkbox::Paint(Graphics& g, Point at) {
    const auto fillMark = [&](Rgba colour) { g.FillRect(at.X + 5, at.Y + 5, 6, 6, colour); };
    if (checked)
        fillMark(White);
    if (mouseInside)
        fillMark(White.WithAlpha(170));

    const Rgba colour = White.WithAlpha(mouseInside ? 255 : 200);
    g.DrawRect(at.X + 2, at.Y + 2, 12, 12, colour);
    if (Appearance.HasIcon())
        g.DrawIcon(at.X + 16, at.Y + 3, Appearance.Icon, colour.A);
    else
        g.DrawText(at.X + 18, at.Y + 4, text, colour);
}

} // namespace ui
