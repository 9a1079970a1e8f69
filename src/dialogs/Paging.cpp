/*
 * Keeps the page caption and the two page buttons in step. The wheel goes through the same
 * buttons, so it runs the same actions as a click.
 */
#include "dialogs/Paging.h"

#include "graphics/Glyphs.h"
#include "util/Text.h"

namespace {

constexpr ui::Point ButtonSize{50, PageBar::Height};

} // namespace

std::string PageCaption(int page, int pageCount) {
    return Format("Page %d of %d", page, pageCount);
}

PageBar::PageBar(ui::Container& window, int labelWidth, ui::ButtonAction showPrevious,
                 ui::ButtonAction showNext)
    : label(window.Add<ui::Label>({(WindowWidth - labelWidth) / 2, Top}, {labelWidth, Height})),
      next(window.Add<ui::Button>({WindowWidth - ButtonSize.X - 2, Top}, ButtonSize,
                                  Format("Next %c", glyph::RightArrow), std::move(showNext))),
      previous(window.Add<ui::Button>({1, Top}, ButtonSize, Format("%c Prev", glyph::LeftArrow),
                                      std::move(showPrevious))) {
    next.Appearance.HorizontalAlign = ui::HorizontalAlignment::Right;
    previous.AlignLeft();
    // Page 1 of 1 hides both buttons until the owner knows the real count.
    ShowPage(1, 1);
}

void PageBar::ShowPage(int page, int pageCount) {
    label.SetText(PageCaption(page, pageCount));
    previous.Visible = page > 1;
    next.Visible = page < pageCount;
}

void PageBar::SetEnabled(bool on) {
    previous.SetEnabled(on);
    next.SetEnabled(on);
}

void PageBar::HandleWheel(int delta) {
    // Negative means next. On the first or last page the button that would lead past the end is
    // hidden, so the wheel does nothing there.
    ui::Button& button = delta < 0 ? next : previous;
    if (delta != 0 && button.Visible)
        button.Activate();
}
