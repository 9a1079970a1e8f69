/*
 * Keeps the real text in `editedText` and hands `Label` a copy to show, made of dots when masked.
 * A key press is handled at once and then repeated from `Update`; both go through `HandleEditKey`,
 * which tries shortcuts, then cursor moves, then erasing and typing. Edits by key or menu end in
 * `FinishEdit`, which refreshes the label before running the action. `cursor` and the selection
 * are character indexes shared by the editing, mouse and painting code, so whatever shortens the
 * text must also bring them back within it.
 */
#include "interface/Textbox.h"

#include "graphics/Glyphs.h"
#include "interface/ContextMenu.h"
#include "interface/WindowManager.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int FirstRepeatMilliseconds = 300;
constexpr int RepeatMilliseconds = 30;
constexpr int IconRoom = 13;
constexpr int PlaceholderAlpha = 170;
constexpr Rgba UnfocusedBorder{160, 160, 160};
// How far the caret reaches above and below the top of its line's glyphs.
constexpr int CaretAbove = 2;
constexpr int CaretBelow = 9;

// Undoes the height of a laid-out text, one glyph plus a line height for each further line: a text
// exactly one glyph high gives 0 / LineHeight + 1 = 1.
int LineCount(Point textSize) {
    return (textSize.Y - Graphics::GlyphHeight) / Graphics::LineHeight + 1;
}

const Desktop& TheDesktop() {
    return WindowManager::Instance().GetDesktop();
}

} // namespace

Textbox::Textbox(Point position, Point size, std::string initialText, std::string placeholderText,
                 TextboxAction onChanged)
    : Label(position, size),
      placeholder(std::move(placeholderText)),
      textChanged(std::move(onChanged)) {
    Textbox::SetText(std::move(initialText));
    RebuildMenu();
}

// Applies neither filter nor limit and bypasses `FinishEdit`, so text set by code is taken as it
// is and does not run the action.
void Textbox::SetText(std::string newText) {
    editedText = std::move(newText);
    cursor = Length();
    ShowEditedText();
}

void Textbox::SetMasked(bool on) {
    masked = on;
    RebuildMenu();
}

void Textbox::SetReadOnly(bool on) {
    readOnly = on;
    RebuildMenu();
}

// The flags are worked out when the items are set, so each setter of `masked` or `readOnly` has to
// call this again.
void Textbox::RebuildMenu() {
    Menu->SetItems({{CutItem, "Cut", !masked && !readOnly},
                    {CopyItem, "Copy", !masked},
                    {PasteItem, "Paste", !readOnly}});
}

// One dot for each character keeps the indexes of the shown and the edited text equal, so the
// cursor fits both.
void Textbox::ShowEditedText() {
    Label::SetText(masked ? std::string(editedText.size(), glyph::Dot) : editedText);
}

void Textbox::FinishEdit() {
    ShowEditedText();
    Notify(textChanged);
}

int Textbox::AvailableWidth() const {
    return WidthInsideMargins() - (Appearance.HasIcon() ? IconRoom : 0);
}

// Takes an int because key events do. A key without a character, given as 0, fails both tests, and
// so does a pasted byte outside ASCII, whether char is signed or not.
bool Textbox::Accepts(int character) const {
    if (filter == InputFilter::AnyText)
        return character >= ' ' && character <= '~';
    return character >= '0' && character <= '9';
}

bool Textbox::HasRoomFor(char character) const {
    // A limit replaces the width test altogether: a single line with a limit may grow wider than
    // its box.
    if (limit != NoLimit)
        return Length() < limit;
    return IsMultiline() || Graphics::TextWidth(editedText + character) <= AvailableWidth();
}

void Textbox::EraseRange(int from, int to) {
    editedText.erase(from, to - from);
    cursor = from;
}

// The selection is cleared even after erasing, since its ends may now lie beyond the text.
void Textbox::EraseSelection() {
    if (HasSelection())
        EraseRange(GetSelectionLow(), GetSelectionHigh());
    ClearSelection();
}

void Textbox::SelectAll() {
    Select(0, Length());
}

void Textbox::CutSelection() {
    if (readOnly || masked)
        return;
    // Copying must come before erasing. An empty text still reaches `FinishEdit`, so the action
    // runs then too.
    if (!HasSelection())
        SelectAll();
    CopySelection();
    EraseSelection();
    FinishEdit();
}

void Textbox::PasteClipboard() {
    if (readOnly)
        return;
    // Erase first, so that the freed room counts and the cursor stands in the gap. With a limit of
    // 5 and three characters of "abcde" selected, two remain and three pasted ones fit.
    EraseSelection();
    const std::string pasted = FitToInsert(TheDesktop().getClipboardText());
    editedText.insert(cursor, pasted);
    cursor += static_cast<int>(pasted.size());
    FinishEdit();
}

// Unacceptable characters are replaced one for one, not dropped: a digit filter turns "1,5" into
// "105", and with any text "\r\n" becomes two spaces.
std::string Textbox::FitToInsert(std::string pasted) const {
    for (char& character : pasted) {
        if (Accepts(character))
            continue;
        const bool lineBreak = character == '\n' || character == '\r';
        character = filter != InputFilter::AnyText ? '0' : lineBreak ? ' ' : '?';
    }

    // A text set by code may already exceed the limit. Without the max, the negative count would
    // turn into a huge unsigned one and let everything in.
    if (limit != NoLimit)
        return pasted.substr(0, std::max(limit - Length(), 0));
    if (IsMultiline() || Graphics::TextWidth(editedText + pasted) <= AvailableWidth())
        return pasted;
    // Too wide for the line: keep only the beginning of the pasted text, up to the character at
    // the remaining width.
    const int room = AvailableWidth() - Graphics::TextWidth(editedText);
    return pasted.substr(0, Graphics::CharIndexAtXY(pasted, room, 0));
}

void Textbox::HandleKeyDown(const KeyEvent& event) {
    // Only key and character are kept for the repeats. A key pressed at 1000 ms acts now, then
    // again from 1300 ms on, at least 30 ms apart.
    heldKey = KeyEvent{event.key, event.character};
    repeatAt = TheDesktop().milliseconds() + FirstRepeatMilliseconds;
    HandleEditKey(event);
}

void Textbox::Update(float dt) {
    Label::Update(dt);
    // The key may have come up while another window was on top.
    if (heldKey && !(IsFocused() && WindowManager::Instance().IsKeyHeld(heldKey->key)))
        heldKey.reset();
    if (heldKey && TheDesktop().milliseconds() >= repeatAt) {
        // Counted from now, not from the missed moment, so a slow frame causes one repeat and not
        // a burst.
        repeatAt = TheDesktop().milliseconds() + RepeatMilliseconds;
        // Passes a copy, because the action may run during the edit and `heldKey` can be reset
        // meanwhile.
        HandleEditKey(KeyEvent(*heldKey));
    }
}

void Textbox::HandleEditKey(const KeyEvent& event) {
    if (event.ctrl && HandleShortcut(event.key))
        return;
    // Moving comes before the read-only test, so the cursor still moves in a read-only box.
    MoveCursor(event.key);
    if (readOnly)
        return;
    // Both results are stored first and the stripping stands first in the condition, so no step is
    // skipped by short-circuiting.
    const bool erased = Erase(event);
    const bool typed = Type(event.character);
    if (StripLeadingZeros() || erased || typed)
        FinishEdit();
}

bool Textbox::HandleShortcut(int key) {
    if (key == 'a')
        SelectAll();
    else if (key == 'c' && !masked)
        CopySelection();
    else if (key == 'x' && !masked)
        CutSelection();
    else if (key == 'v')
        PasteClipboard();
    else
        return false;
    return true;
}

void Textbox::MoveCursor(int key) {
    switch (key) {
    case key::Left: cursor = std::max(cursor - 1, 0); break;
    case key::Right: cursor = std::min(cursor + 1, Length()); break;
    case key::Home: cursor = 0; break;
    case key::End: cursor = Length(); break;
    default: return;
    }
    // Reached only by the four movement keys. Other keys must keep the selection, as `Erase` and
    // `Type` act on it.
    ClearSelection();
}

bool Textbox::Erase(const KeyEvent& event) {
    if (event.key != key::Backspace && event.key != key::Delete)
        return false;
    const int lengthBefore = Length();
    // Without a selection, it selects what the key should remove. Ctrl reaches to the end of the
    // text: with the cursor at 3 in "abcdef", Ctrl+Delete leaves "abc".
    if (!HasSelection()) {
        const int reach = event.ctrl ? Length() : 1;
        Select(cursor, event.key == key::Backspace ? cursor - reach : cursor + reach);
    }
    EraseSelection();
    return Length() != lengthBefore;
}

bool Textbox::Type(int character) {
    if (!Accepts(character))
        return false;
    // Erasing before the room test lets a character replace a selection in a full box. The result
    // is true even if the character finds no room, because the selection may be gone by then.
    EraseSelection();
    if (HasRoomFor(static_cast<char>(character)))
        editedText.insert(cursor++, 1, static_cast<char>(character));
    return true;
}

bool Textbox::StripLeadingZeros() {
    if (filter != InputFilter::DigitsNoLeadingZeros || editedText.empty())
        return false;
    // The last character always stays: "007" becomes "7", and "000", where the search finds
    // nothing, becomes "0". The empty text was ruled out above, as its size minus 1 would wrap
    // around.
    const std::size_t zeros = std::min(editedText.find_first_not_of('0'), editedText.size() - 1);
    editedText.erase(0, zeros);
    cursor = std::min(cursor, Length());
    return zeros > 0;
}

void Textbox::HandleMenuItem(int id) {
    if (id == CutItem)
        CutSelection();
    else if (id == PasteItem)
        PasteClipboard();
    else
        Label::HandleMenuItem(id);
}

void Textbox::HandlePress(Point at, int button) {
    // A right press leaves the cursor where it is.
    if (button != RightButton) {
        at.Y += TextShift();
        cursor = IndexAt(at);
    }
    Label::HandlePress(at, button);
}

void Textbox::HandleMouseMove(Point at, Point delta) {
    at.Y += TextShift();
    if (IsSelecting())
        cursor = IndexAt(at);
    Label::HandleMouseMove(at, delta);
}

int Textbox::ScrolledLines() const {
    if (!IsMultiline())
        return 0;
    const int room = Size.Y - Appearance.Margin.Bottom - Appearance.TopTextY();
    // At least one line counts as fitting, however low the box. If three fit, a text of five lines
    // gives 3 and a text of three gives 0.
    const int fitting = std::max(1, (room - Graphics::GlyphHeight) / Graphics::LineHeight + 1);
    return LineCount(TextSize) > fitting ? fitting : 0;
}

void Textbox::FollowCaret(int lines) {
    const int caretLine =
        Graphics::PositionAtCharIndex(ShownText(), cursor).Y / Graphics::LineHeight;
    firstLine = std::clamp(firstLine, caretLine - lines + 1, caretLine);
    firstLine = std::clamp(firstLine, 0, LineCount(TextSize) - lines);
}

int Textbox::TextShift() const {
    if (ScrolledLines() == 0)
        return 0;
    // Moves the first laid-out line to the top of the text area, then up by the scrolled lines.
    // The mouse handlers add the same shift to find the character under the pointer.
    return TextPosition.Y - Appearance.TopTextY() + firstLine * Graphics::LineHeight;
}

// A text that outgrows a multiline box is drawn within it, on the lines around the caret.
void Textbox::Paint(Graphics& g, Point at) {
    if (const int lines = ScrolledLines()) {
        // Must precede `TextShift`, which reads the `firstLine` set here.
        FollowCaret(lines);
        // This separate image ends below the last line shown, which cuts off the rest of the text.
        Graphics inside(Size.X, Appearance.TopTextY() + lines * Graphics::LineHeight);
        PaintText(inside, {0, -TextShift()});
        g.DrawImage(inside, at.X, at.Y);
    } else {
        firstLine = 0;
        PaintText(g, at);
    }
    if (border)
        g.DrawRect(at.X, at.Y, Size.X, Size.Y, IsFocused() ? White : UnfocusedBorder);
    if (Appearance.HasIcon())
        g.DrawIcon(at.X + IconPosition.X, at.Y + IconPosition.Y, Appearance.Icon);
}

void Textbox::PaintText(Graphics& g, Point at) {
    Label::Paint(g, at);
    const Point origin = at + TextPosition;
    if (IsFocused()) {
        const Point caret = origin + Graphics::PositionAtCharIndex(ShownText(), cursor);
        g.DrawLine(caret.X, caret.Y - CaretAbove, caret.X, caret.Y + CaretBelow, White);
    } else if (editedText.empty()) {
        g.DrawText(origin.X, origin.Y, placeholder, TextColour().WithAlpha(PlaceholderAlpha));
    }
}

} // namespace ui
