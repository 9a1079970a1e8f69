/*
 * Draws a text that can be wrapped, selected with the mouse and copied. Layout derives wrappedText
 * from text, and selection indices serve for both because wrapping keeps positions. A press sets
 * both ends of the selection, moves drag its end, and a release anywhere in the window stops the
 * drag. Paint measures the selection in the shown text, fills it in white and inverts the
 * characters on top. Losing the focus clears the selection at the next update.
 */
#include "interface/Label.h"

#include "graphics/TextScanner.h"
#include "interface/ContextMenu.h"
#include "interface/WindowManager.h"
#include "interface/WordWrap.h"

#include <algorithm>

namespace ui {
namespace {

// The far mark goes in first, because inserting the near one would shift its index. For "hello"
// with 1 and 3 the marks enclose "el".
std::string WithInvertedRange(std::string text, std::size_t from, std::size_t to) {
    text.insert(std::min(to, text.size()), 1, escape::Invert);
    text.insert(std::min(from, text.size()), 1, escape::Invert);
    return text;
}

} // namespace

Label::Label(Point position, Point size, std::string initialText, LabelStyle style)
    : Component(position, size),
      text(std::move(initialText)),
      textColour(style.colour),
      multiline(style.multiline),
      autoHeight(size.Y == FitHeight) {
    // Before the alignment, which the menu's items are not to take on.
    Menu = std::make_unique<ContextMenu>(*this, std::vector<ContextMenuItem>{{CopyItem, "Copy"}});
    Appearance.HorizontalAlign = style.horizontal;
    Appearance.VerticalAlign = style.vertical;
    // Done now so that a multiline label made with FitHeight has its real height before the first
    // draw.
    Label::Layout();
}

void Label::SetText(std::string newText) {
    text = std::move(newText);
    // Clamps the old selection to the new length: 4 to 9 in a text of 6 becomes 4 to 6.
    Select(selectionAnchor, selectionEnd);
    Label::Layout();
}

void Label::SetMultiline(bool on) {
    multiline = on;
    Layout();
}

int Label::WidthInsideMargins() const {
    return Size.X - Appearance.Margin.Left - Appearance.Margin.Right;
}

void Label::AutoHeight() {
    Size.Y = Graphics::LineHeight * WrapText(text, WidthInsideMargins()).lines;
}

void Label::Layout() {
    if (multiline) {
        wrappedText = WrapText(text, WidthInsideMargins()).text;
        // Comes before LayoutText, whose vertical alignment depends on the height.
        if (autoHeight)
            AutoHeight();
    }
    LayoutText(ShownText());
}

int Label::IndexAt(Point at) const {
    return Graphics::CharIndexAtXY(ShownText(), at.X - TextPosition.X, at.Y - TextPosition.Y);
}

void Label::Select(int anchor, int end) {
    const int length = static_cast<int>(text.size());
    selectionAnchor = std::clamp(anchor, 0, length);
    selectionEnd = std::clamp(end, 0, length);
}

void Label::ClearSelection() {
    selecting = false;
    Select(0, 0);
}

void Label::CopySelection() const {
    const int low = GetSelectionLow();
    WindowManager::Instance().GetDesktop().setClipboardText(
        HasSelection() ? text.substr(low, GetSelectionHigh() - low) : text);
}

void Label::Update(float /*dt*/) {
    if (!IsFocused())
        ClearSelection();
}

void Label::HandleMenuItem(int id) {
    if (id == CopyItem)
        CopySelection();
}

void Label::HandleMouseMove(Point at, Point /*delta*/) {
    // The anchor stays put, so dragging back past it makes the end the lower index.
    if (selecting)
        Select(selectionAnchor, IndexAt(at));
}

void Label::HandlePress(Point at, int button) {
    if (button == RightButton) {
        ShowMenu(at);
        // Returns before the selection changes, so opening the menu does not collapse what Copy is
        // to take.
        return;
    }
    selecting = true;
    const int index = IndexAt(at);
    Select(index, index);
}

void Label::HandleKeyDown(const KeyEvent& event) {
    if (event.ctrl && event.key == 'c')
        CopySelection();
}

void Label::Paint(Graphics& g, Point at) {
    const Point origin = at + TextPosition;
    const Rgba colour = TextColour().WithAlpha(255);
    const std::string& drawn = displayText.empty() ? ShownText() : displayText;
    if (!HasSelection()) {
        g.DrawText(origin.X, origin.Y, drawn, colour);
        return;
    }

    int from = GetSelectionLow();
    int to = GetSelectionHigh();
    const Point start = Graphics::PositionAtCharIndex(ShownText(), from);
    const Point end = Graphics::PositionAtCharIndex(ShownText(), to);
    if (!displayText.empty()) {
        // Its escapes shift its indices, but not its pixels.
        from = Graphics::CharIndexAtXY(displayText, start.X, start.Y);
        to = Graphics::CharIndexAtXY(displayText, end.X, end.Y);
    }
    PaintHighlight(g, origin, start, end);
    g.DrawText(origin.X, origin.Y, WithInvertedRange(drawn, from, to), colour);
}

// Fills one rectangle per line. A selection over three lines runs from start.X to the text's
// width, then over the full width, then from 0 to end.X.
void Label::PaintHighlight(Graphics& g, Point origin, Point start, Point end) const {
    for (int y = start.Y; y <= end.Y; y += Graphics::LineHeight) {
        const int left = y == start.Y ? start.X : 0;
        const int right = y == end.Y ? end.X : TextSize.X;
        g.FillRect(origin.X + left, origin.Y + y - 1, right - left, Graphics::GlyphHeight, White);
    }
}

} // namespace ui
