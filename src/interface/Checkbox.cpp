/*
 * Flips a checkbox when it is pressed, without waiting for the release, and paints it. The mark
 * shows the checked state, while hovering brightens the whole and adds a fainter mark. An icon, if
 * set, takes the place of the text.
 */
#include "interface/Checkbox.h"

namespace ui {
namespace {

constexpr Point BoxCorner{2, 2};
constexpr int BoxSide = 12;
// Centres the mark: the box covers 2 to 13 and the mark 5 to 10, which leaves 3 pixels on either
// side, outline included.
constexpr Point MarkCorner{5, 5};
constexpr int MarkSide = 6;
constexpr Point IconCorner{16, 3};
constexpr Point TextCorner{18, 4};
constexpr int HoveredMarkAlpha = 170;
constexpr int RestingAlpha = 200;

} // namespace

Checkbox::Checkbox(Point position, Point size, std::string caption, std::string tooltip,
                   CheckboxAction onToggled)
    : Component(position, size),
      text(std::move(caption)),
      toolTip(std::move(tooltip)),
      toggled(std::move(onToggled)) {}

Checkbox::Checkbox(Point position, Point size, std::string caption, CheckboxAction onToggled)
    : Checkbox(position, size, std::move(caption), "", std::move(onToggled)) {}

void Checkbox::HandlePress(Point /*at*/, int /*button*/) {
    // Flipped before the callback runs, so GetChecked agrees with the value passed to it.
    checked = !checked;
    Notify(toggled, checked);
}

void Checkbox::Paint(Graphics& g, Point at) {
    const Point mark = at + MarkCorner;
    const auto fillMark = [&](Rgba colour) {
        g.FillRect(mark.X, mark.Y, MarkSide, MarkSide, colour);
    };
    if (checked)
        fillMark(White);
    // Gives an unchecked box a preview of the mark.
    if (mouseInside)
        fillMark(White.WithAlpha(HoveredMarkAlpha));

    // Shared by box and text, while the icon takes just its alpha, so they brighten together from
    // 200 to 255.
    const Rgba colour = White.WithAlpha(mouseInside ? 255 : RestingAlpha);
    const Point box = at + BoxCorner;
    g.DrawRect(box.X, box.Y, BoxSide, BoxSide, colour);
    if (Appearance.HasIcon()) {
        const Point icon = at + IconCorner;
        g.DrawIcon(icon.X, icon.Y, Appearance.Icon, colour.A);
    } else {
        const Point caption = at + TextCorner;
        g.DrawText(caption.X, caption.Y, text, colour);
    }
}

} // namespace ui
