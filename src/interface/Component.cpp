/*
 * Places a widget in its container, lays it out when needed and aligns its text. Draw calls the
 * derived class's Layout before Paint when the size differs from the one last laid out. LayoutText
 * leaves offsets from the widget's corner, to which Paint adds the drawing position. Window, focus
 * and screen position are found through parent, which is null outside a container.
 */
#include "interface/Component.h"

#include "interface/ContextMenu.h"

namespace ui {
namespace {

constexpr int IconWidth = 12;
constexpr int IconAdvance = 15;

int AlignedX(const Appearance& look, int outerWidth, int width) {
    const Border& margin = look.Margin;
    switch (look.HorizontalAlign) {
    case HorizontalAlignment::Left: return margin.Left;
    case HorizontalAlignment::Centre:
        // An outer width of 100 with margins 2 and 4 and content 40 wide gives 2 + (100 - 2 - 4 -
        // 40) / 2 = 29.
        return margin.Left + (outerWidth - margin.Left - margin.Right - width) / 2;
    case HorizontalAlignment::Right: return outerWidth - margin.Right - width;
    }
    return 0;
}

int AlignedY(const Appearance& look, int outerHeight, int height) {
    const Border& margin = look.Margin;
    // The lowest rows of a glyph's cell hold only descenders.
    const int bodyHeight = height - 3;
    switch (look.VerticalAlign) {
    case VerticalAlignment::Top: return look.TopTextY();
    case VerticalAlignment::Middle:
        return margin.Top + (outerHeight - margin.Top - margin.Bottom - bodyHeight) / 2;
    case VerticalAlignment::Bottom: return outerHeight - margin.Bottom - bodyHeight;
    }
    return 0;
}

} // namespace

Component::Component(Point position, Point size) : Position(position), Size(size) {}

Component::~Component() {
    // The derived part is already gone here, so a container handling the departure can use this as
    // a plain Component only.
    Detach();
}

Window* Component::GetParentWindow() const {
    return parent ? parent->HostWindow() : nullptr;
}

Point Component::GetScreenPosition() const {
    return parent ? parent->ContentOrigin() + Position : Position;
}

bool Component::IsFocused() const {
    const Window* window = GetParentWindow();
    return window && window->IsFocused(this);
}

void Component::Detach() {
    if (parent)
        parent->RemoveComponent(*this);
}

void Component::Draw(Graphics& g, Point at) {
    // An empty drawnSize equals no size, so the first draw lays out; a change of appearance alone
    // does not.
    if (drawnSize != Size) {
        Layout();
        // Stored after Layout, which may itself change Size.
        drawnSize = Size;
    }
    Paint(g, at);
}

void Component::LayoutText(std::string_view text) {
    TextSize = Graphics::TextSize(text);
    const int width = Appearance.HasIcon() ? TextSize.X + IconWidth : TextSize.X - 1;
    TextPosition = {AlignedX(Appearance, Size.X, width), AlignedY(Appearance, Size.Y, TextSize.Y)};
    if (Appearance.HasIcon()) {
        IconPosition = {TextPosition.X, TextPosition.Y - 1};
        TextPosition.X += IconAdvance;
    }
}

void Component::RequestTooltip(Point at, const std::string& text) {
    if (Window* window = GetParentWindow(); window && !text.empty())
        window->ShowTooltip(*this, at, text);
}

void Component::ShowMenu(Point at) {
    if (Menu)
        Menu->ShowAt(GetScreenPosition() + at);
}

} // namespace ui
