#pragma once

#include "interface/Component.h"

namespace ui {

struct LabelStyle {
    HorizontalAlignment horizontal = HorizontalAlignment::Centre;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    bool multiline = false;
    Colour colour = StyleWhite;

    constexpr LabelStyle In(Colour textColour) const {
        return {horizontal, vertical, multiline, textColour};
    }
};

inline constexpr LabelStyle CentredText{};
inline constexpr LabelStyle LeftText{HorizontalAlignment::Left};
inline constexpr LabelStyle RightText{HorizontalAlignment::Right};
inline constexpr LabelStyle TopLeftText{HorizontalAlignment::Left, VerticalAlignment::Top};
inline constexpr LabelStyle Paragraph{HorizontalAlignment::Left, VerticalAlignment::Top, true};

/// As a multiline label's height: as tall as its wrapped text.
inline constexpr int FitHeight = -1;

/// A text on one line or wrapped over several, which the user can select and copy.
class Label : public Component {
public:
    Label(Point position, Point size, std::string initialText = "", LabelStyle style = {});

    virtual const std::string& GetText() const { return text; }
    virtual void SetText(std::string newText);
    /// A coloured version of the text to draw in its place; empty for none.
    void SetDisplayText(std::string coloured) { displayText = std::move(coloured); }
    void SetTextColour(Colour colour) { textColour = colour; }
    void SetMultiline(bool on);
    /// Makes it as tall as its wrapped text, once.
    void AutoHeight();

    bool HasSelection() const { return selectionAnchor != selectionEnd; }
    void ClearSelection();
    /// With nothing selected, copies the whole text.
    void CopySelection() const;

    void Update(float dt) override;
    void HandleMenuItem(int id) override;
    void HandleMouseMove(Point at, Point delta) override;
    void HandleMouseUp(Point /*inWindow*/, int /*button*/) override { selecting = false; }
    void HandlePress(Point at, int button) override;
    void HandleKeyDown(const KeyEvent& event) override;

protected:
    enum MenuItem { CopyItem, CutItem, PasteItem };

    void Paint(Graphics& g, Point at) override;
    void Layout() override;

    /// The text with its line breaks, index for index.
    const std::string& ShownText() const { return multiline ? wrappedText : text; }
    bool IsMultiline() const { return multiline; }
    Rgba TextColour() const { return textColour; }
    int WidthInsideMargins() const;
    int IndexAt(Point at) const;

    bool IsSelecting() const { return selecting; }
    void Select(int anchor, int end);
    int GetSelectionLow() const { return std::min(selectionAnchor, selectionEnd); }
    int GetSelectionHigh() const { return std::max(selectionAnchor, selectionEnd); }

private:
    void PaintHighlight(Graphics& g, Point origin, Point start, Point end) const;

    std::string text;
    std::string wrappedText;
    std::string displayText;
    Colour textColour;
    bool multiline;
    bool autoHeight;
    bool selecting = false;
    int selectionAnchor = 0;
    int selectionEnd = 0;
};

} // namespace ui
