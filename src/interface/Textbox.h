#pragma once

#include "interface/Label.h"

namespace ui {

using TextboxAction = std::function<void()>;

/// An editable text field. Only the user's edits run the action.
class Textbox : public Label {
public:
    enum class InputFilter { AnyText, Digits, DigitsNoLeadingZeros };
    static constexpr int NoLimit = -1;

    Textbox(Point position, Point size, std::string initialText = "",
            std::string placeholderText = "", TextboxAction onChanged = {});

    const std::string& GetText() const override { return editedText; }
    /// Puts the cursor at the end.
    void SetText(std::string newText) override;
    /// Shown while the box is empty and not focused.
    void SetPlaceholder(std::string placeholderText) { placeholder = std::move(placeholderText); }
    /// Hides the characters, from the next change on, and forbids copying them.
    void SetMasked(bool on);
    bool GetReadOnly() const { return readOnly; }
    void SetReadOnly(bool on);
    void SetInputFilter(InputFilter newFilter) { filter = newFilter; }
    /// In characters. Without a limit, a single line takes as much as fits its width.
    void SetLimit(int characters) { limit = characters; }
    void SetBorder(bool on) { border = on; }
    void SetActionCallback(TextboxAction action) { textChanged = std::move(action); }

    void SelectAll();
    /// With nothing selected, cuts the whole text.
    void CutSelection();
    void PasteClipboard();

    void Update(float dt) override;
    void HandleMenuItem(int id) override;
    void HandleMouseMove(Point at, Point delta) override;
    void HandlePress(Point at, int button) override;
    void HandleKeyDown(const KeyEvent& event) override;
    void HandleKeyUp(const KeyEvent& /*event*/) override { heldKey.reset(); }

protected:
    void Paint(Graphics& g, Point at) override;

private:
    void PaintText(Graphics& g, Point at);
    /// How many lines a multiline text shows when it is taller than the box; 0 while it fits.
    int ScrolledLines() const;
    void FollowCaret(int lines);
    /// How far above its laid-out place the text is drawn.
    int TextShift() const;

    void HandleEditKey(const KeyEvent& event);
    bool HandleShortcut(int key);
    void MoveCursor(int key);
    // These answer whether the key counts as an edit.
    bool Erase(const KeyEvent& event);
    bool Type(int character);
    bool StripLeadingZeros();

    int Length() const { return static_cast<int>(editedText.size()); }
    int AvailableWidth() const;
    bool Accepts(int character) const;
    bool HasRoomFor(char character) const;
    std::string FitToInsert(std::string pasted) const;
    void EraseRange(int from, int to);
    void EraseSelection();
    void ShowEditedText();
    void FinishEdit();
    void RebuildMenu();

    std::string editedText;
    std::string placeholder;
    int cursor = 0;
    int firstLine = 0; ///< the top line shown of a multiline text taller than the box
    InputFilter filter = InputFilter::AnyText;
    int limit = NoLimit;
    bool masked = false;
    bool readOnly = false;
    bool border = true;
    std::optional<KeyEvent> heldKey;
    std::int64_t repeatAt = 0; ///< milliseconds
    TextboxAction textChanged;
};

} // namespace ui
