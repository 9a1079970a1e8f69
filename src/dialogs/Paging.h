// What the screens that show a long list a page at a time have in common.
#pragma once

#include "interface/Button.h"
#include "interface/Container.h"
#include "interface/Label.h"

inline constexpr int EntriesPerPage = 20;

/// Even an empty list has one page.
constexpr int PagesFor(std::int64_t entries) {
    return entries <= 0 ? 1 : static_cast<int>((entries - 1) / EntriesPerPage + 1);
}

/// Pages count from 1, entries from 0.
constexpr int FirstEntryOf(int page) {
    return (page - 1) * EntriesPerPage;
}

/// "Page 2 of 5"
std::string PageCaption(int page, int pageCount);

/// The bottom row of a full-screen browser: a button in each corner and the page's number between.
class PageBar {
public:
    static constexpr int Top = 406;
    static constexpr int Height = 16;

    /// Adds its widgets to `window`. Those added later lie above the label.
    PageBar(ui::Container& window, int labelWidth, ui::ButtonAction showPrevious,
            ui::ButtonAction showNext);

    /// Hides a button that has no page to lead to.
    void ShowPage(int page, int pageCount);
    void SetNextVisible(bool on) { next.Visible = on; }
    void SetEnabled(bool on);
    /// Off while other widgets lie on the label.
    void SetCaptionVisible(bool on) { label.Visible = on; }
    /// Turns the page, downwards to the next.
    void HandleWheel(int delta);

private:
    ui::Label& label;
    ui::Button& next;
    ui::Button& previous;
};

/// Equal tiles, filled in row by row.
struct TileGrid {
    ui::Point origin; ///< of the first tile
    ui::Point step;   ///< from one tile to the next
    int gap = 0;
    int columns = 5;
    int rows = 4;

    constexpr int Capacity() const { return columns * rows; }
    constexpr ui::Point TileSize() const { return step - ui::Point{gap, gap}; }
    constexpr ui::Point PositionOf(int index) const {
        return origin + ui::Point{index % columns * step.X, index / columns * step.Y};
    }
};
