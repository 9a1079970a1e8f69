// contact_sheet FILE.png: shows the font and the icons, magnified, as the interface uses them.

#include "graphics/Glyphs.h"
#include "graphics/Graphics.h"
#include "graphics/ImageWriters.h"
#include "util/Files.h"

#include <cstdio>

namespace {

using namespace glyph;

// The finished picture is 366 * 4 = 1464 pixels wide; everything before the final resize works in
// unmagnified pixels.
constexpr int Magnification = 4;
constexpr ui::Point SheetSize{366, 220};
constexpr int Margin = 4;
constexpr int ButtonSide = 15;
constexpr int ButtonPitch = 20;
constexpr Rgba Border{200, 200, 200};

void DrawSamples(Graphics& sheet, int y) {
    std::string text;
    // The text breaks before 'A' and before 'a', giving three lines: '!' to '@', 'A' to '`' and
    // 'a' to '~'.
    for (char c = '!'; c <= '~'; ++c)
        text += c == 'a' ? std::string("\na") : std::string(1, c);
    text.insert(text.find('A'), "\n");
    text +=
        "\nThe quick brown fox jumps over the lazy dog. Sphinx of black quartz!\n"
        "Save over every previous vote? Heavy, viscous liquid; very active.\n"
        "WATR LAVA SPRK QRTZ BOMB OXYG JUMP  Temp: 22.00C, X:306 Y:192\n"
        "\bo[untitled simulation]\bw  \btWhat's new?\bw  \bgif (a[i] >= 10) { x = \"50%\"; }\bw\n";
    // Starting from a std::string makes each + that follows a concatenation; a bare character plus
    // a literal would be pointer arithmetic.
    text += std::string{LeftArrow} + " Prev  Next " + RightArrow + "  " + AlignLeft + " Left  " +
            AlignCentre + " Centre  " + AlignRight + " Right  " + Disc + " REC  " +
            std::string(4, Dot) + ' ' + std::string(8, Rule);
    sheet.DrawText(Margin, y, text, White);
}

void DrawIcons(Graphics& sheet, int y, bool inverted) {
    constexpr int PerRow = 18;
    // Value 0 is skipped and Gradient is the last icon drawn, so an icon added after it needs a
    // new bound here. For i = 20 the cell is the third of the second row, at x = 4 + 2 * 20 = 44.
    for (int i = 0; i < int(Icon::Gradient); ++i) {
        const ui::Point at{Margin + i % PerRow * ButtonPitch, y + i / PerRow * ButtonPitch};
        sheet.FillRect(at.X, at.Y, ButtonSide + 2, ButtonSide, inverted ? White : Black);
        sheet.DrawRect(at.X, at.Y, ButtonSide + 2, ButtonSide, Border);
        sheet.DrawIcon(at.X + 3, at.Y + 3, Icon(i + 1), 255, inverted);
    }
}

void DrawMenus(Graphics& sheet, int y) {
    int x = Margin;
    for (const char menu :
         {Walls, Electronics, Powered, Sensors, Force, Explosives, Gases, Liquids, Riduvas, Solids,
          Radioactive, Special, Life, Tools, Decoration, Hidden, Magnifier}) {
        sheet.DrawRect(x, y, ButtonSide, ButtonSide, Border);
        // Centres the glyph across the box, whatever its width: 10 gives an offset of 3, 12 gives
        // 2.
        sheet.DrawChar(x + (ButtonSide + 1 - Graphics::CharWidth(menu)) / 2, y + 2, menu, White);
        x += ButtonPitch;
    }
}

void DrawLayeredPictures(Graphics& sheet, int y) {
    int x = Margin;
    // Draws two glyph strings at the same spot, the second on top, then moves the shared x one
    // pitch right. The order of the calls therefore sets the order of the pictures.
    const auto draw = [&](const std::string& under, Rgba first, const std::string& over,
                          Rgba second) {
        sheet.DrawText(x, y, under, first);
        sheet.DrawText(x, y, over, second);
        x += ButtonPitch;
    };
    draw({SignFill}, {32, 64, 128}, {SignOutline}, White);
    draw({Pipette}, White, {PipetteSample}, {100, 180, 255});
    draw({PrivateShackle}, White, {PrivateBody}, {212, 151, 81});
    // Serves as the lower layer of the next picture, whose first string is empty. It has to
    // precede that call, which moves x on.
    sheet.FillRect(x + 1, y + 1, 7, 8, White);
    draw({}, White, {History}, {200, 100, 80});

    std::string score = "-";
    for (char digit = '0'; digit <= '9'; ++digit)
        score += SmallDigit(digit);
    // The score has 11 characters, so 10 middle pieces and one last piece give each character its
    // own piece between the two ends.
    const std::size_t middles = score.size() - 1;
    // Taken before the bubble is drawn, because draw changes x and the score must start just after
    // the bubble's left end.
    const int scoreX = x + Graphics::CharWidth(BubbleFillLeft);
    draw(BubbleFillLeft + std::string(middles, BubbleFillMiddle) + BubbleFillLast + BubbleFillRight,
         {16, 72, 16},
         BubbleOutlineLeft + std::string(middles, BubbleOutlineMiddle) + BubbleOutlineLast +
             BubbleOutlineRight,
         Border);
    sheet.DrawText(scoreX, y, score, White);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: contact_sheet FILE.png\n", stderr);
        return 1;
    }
    Graphics sheet;
    DrawSamples(sheet, Margin);
    // The y positions are fixed by hand: the eight lines of text have the 100 pixels above this,
    // and each icon block has 40, enough for two rows of 18.
    DrawIcons(sheet, 104, false);
    DrawIcons(sheet, 144, true);
    DrawMenus(sheet, 184);
    DrawLayeredPictures(sheet, 206);

    ImageBuffer picture(SheetSize.X, SheetSize.Y);
    // Only what lies within SheetSize is kept, so a sample that outgrows it is cut off.
    picture.DrawImage(sheet, 0, 0);
    picture.Resize(SheetSize.X * Magnification, -1, false, false);
    const auto png = EncodePng(picture);
    // When encoding gives nothing, the write is not attempted and png is not dereferenced; both
    // failures share one message.
    if (!png || !WriteFileSafely(argv[1], *png)) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
        return 1;
    }
}
