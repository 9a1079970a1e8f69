/*
 * Checks glyph drawing, the font compiler, the icons and the text functions that share one set of
 * colour escapes. Drawing is judged by comparing whole canvases or single pixels, while measuring
 * and hit testing use tables of short strings. Those tables matter together: drawing, widths and
 * cursor positions must skip the same escape bytes, or a cursor would drift away from the visible
 * text.
 */
#include "graphics/Graphics.h"

#include "assets/FontArt.h"
#include "graphics/Font.h"
#include "graphics/Glyphs.h"
#include "support/TemporaryFolder.h"
#include "util/Files.h"
#include "util/Process.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace std::literals;
using ui::Point;

std::vector<Pixel> PixelsOf(const Canvas& canvas) {
    return {canvas.Pixels().begin(), canvas.Pixels().end()};
}

// A value of 84 comes from alpha 85, a third of 255, as 255 * 85 / 256 rounds down to 84. The
// glyph is wider than the canvas, yet its full advance of 6 is returned.
TEST(Font, CoverageScalesAlpha) {
    Canvas canvas(3, 2);
    EXPECT_EQ(canvas.DrawChar(0, 0, 'A', {0, 0, 255}), 6);
    EXPECT_EQ(PixelsOf(canvas), (std::vector<Pixel>{0, 84, 255, 84, 255, 84}));
}

// The cell's 40 pixels are replaced: 4 hold the rule and 36 become black. White is stored as 255 *
// 255 / 256 = 0xFE, which tells the rule from the untouched white around the cell.
TEST(Font, SetCharacterOverwritesTheWholeCell) {
    ImageBuffer image(8, 12);
    image.FillRect(0, 0, 8, 12, White);
    image.SetCharacter(1, 1, glyph::Rule, White);
    const auto pixels = PixelsOf(image);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0xFEFEFE), 4);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0), 4 * 9);
}

TEST(Font, PrintableCharactersDifferAndKeepClearOfTheNext) {
    std::set<std::vector<Pixel>> seen;
    for (char c = ' '; c <= '~'; ++c) {
        Canvas cell(12, Glyph::Height);
        const int next = cell.DrawChar(0, 0, c, White);
        EXPECT_TRUE(seen.insert(PixelsOf(cell)).second) << c;
        for (int y = 0; y < Glyph::Height; ++y)
            EXPECT_EQ(cell.At(next - 1, y), 0u) << c;
    }
}

TEST(Font, CompilerRefusesFaultyArt) {
    const TemporaryFolder folder;
    const auto compiles = [](std::string_view art) {
        return WriteFileSafely("art", AsBytes(art)) && RunProgram({FONT_COMPILER, "art", "source"});
    };
    // Builds the glyph for '|' (0x7C) from nine good rows and a given tenth. As ".." is accepted,
    // the refusals below come from a wide row, an unknown mark, an empty row and a repeated code.
    const auto bar = [](const std::string& lastRow) {
        return "7C\n#.\n#.\n#.\n#.\n#.\n#.\n#.\n#.\n#.\n" + lastRow;
    };
    EXPECT_TRUE(compiles(assets::FontArt));
    EXPECT_TRUE(compiles(bar("..")));
    for (const std::string& art : {bar("..."), bar("x."), bar(""), bar("..\n") + bar("..")})
        EXPECT_FALSE(compiles(art)) << art;
}

TEST(Icons, EachHasAPictureOfItsOwn) {
    const auto pictureOf = [](int id) {
        Graphics screen;
        screen.DrawIcon(2, 2, Icon(id));
        Canvas corner(16, 16);
        corner.DrawImage(screen, 0, 0);
        return PixelsOf(corner);
    };
    // Starting with a blank picture makes an icon that draws nothing fail as a duplicate.
    std::set seen{PixelsOf(Canvas(16, 16))};
    for (int id = 0; id <= int(Icon::Gradient); ++id)
        EXPECT_TRUE(seen.insert(pictureOf(id)).second) << id;
    EXPECT_EQ(pictureOf(int(Icon::Gradient) + 1), pictureOf(0));
}

// The blue 128 must survive under the bar: three additions dim it to 127, 126 and 125 (0x7D),
// while red goes from 254 to 252 (0xFC).
TEST(Icons, InvertedOnesAreDarkAndTheColourBarsAddUp) {
    Graphics screen;
    screen.FillRect(0, 0, 40, 20, {0, 0, 128});
    screen.DrawIcon(0, 1, Icon::Pause, 255, true);
    screen.DrawIcon(20, 0, Icon::RenderSettings);
    EXPECT_EQ(screen.At(3, 5), 0u);
    EXPECT_EQ(screen.At(21, 5), 0xFC007Du);
}

// \x01 inverts the colour, \b picks one by letter, \x0F takes three raw bytes and \x0E goes back
// to the colour before. An unknown letter restores the caller's colour, even after an inversion.
// Raw bytes are data, so 0x0A does not break the line, but a zero byte ends the text and leaves
// the pixel black.
TEST(Text, EscapesChooseTheColour) {
    const std::pair<std::string_view, Pixel> cases[] = {
        {"", 0x102030},
        {"\bo", 0xFFD820},
        {"\b?", 0x102030},
        {"\x01", 0xEFDFCF},
        {"\x01\bg", 0x3F3F3F},
        {"\x01\b?", 0x102030},
        {"\x01\x01\bg", 0xC0C0C0},
        {"\x01\x0F\x0A\x08\xFF", 0x0A08FF},
        {"\br\x0F\x01\x02\x03\x0E", 0xFF0000},
        {"\br\x0E", 0x102030},
        {"\x0F\x01\0\x03"sv, 0},
        {"\b\0"sv, 0},
    };
    for (const auto& [escapes, colour] : cases) {
        Canvas canvas(1, 1);
        canvas.DrawText(0, 0, std::string(escapes) + glyph::Rule, {0x10, 0x20, 0x30});
        EXPECT_EQ(canvas.At(0, 0), colour) << testing::PrintToString(escapes);
    }
}

TEST(Text, LinesStartUnderEachOther) {
    Canvas text(20, 24), glyphs(20, 24);
    EXPECT_EQ(text.DrawText(2, 1, "AB\nC", White), 2);
    EXPECT_EQ(text.DrawText(2, 1, "", White), 0);
    EXPECT_EQ(text.DrawText(2, 1, "\0AB"sv, White), 0);
    glyphs.DrawChar(2, 1, 'A', White);
    glyphs.DrawChar(8, 1, 'B', White);
    glyphs.DrawChar(2, 13, 'C', White);
    EXPECT_EQ(PixelsOf(text), PixelsOf(glyphs));
}

// TextWidth is the sum of the advances less one, hence -1 for empty text, and counts a line break
// as a character: 6 + 5 + 6 + 6 - 1 = 22. TextSize breaks the line instead and gives the wider
// row, 12, and a height of 12 + 10.
TEST(Text, Sizes) {
    const struct {
        std::string_view text;
        int width;
        Point size;
    } cases[] = {
        {"", -1, {0, 10}},
        {"\bwA", 5, {6, 10}},
        {"A\nBC", 22, {12, 22}},
        {"\x01\x0E", 9, {10, 10}},
        {"\xA0", 8, {9, 10}},
        {"A\b", 5, {6, 10}},
        {"A\x0F\n\n\nB", 11, {12, 10}},
        {"A\x0F\n\n", 5, {6, 10}},
        {"A\x0Fx\0xB"sv, 5, {6, 10}},
    };
    for (const auto& [text, width, size] : cases) {
        EXPECT_EQ(Graphics::TextWidth(text), width) << testing::PrintToString(text);
        EXPECT_EQ(Graphics::TextSize(text), size) << testing::PrintToString(text);
    }
}

// CharIndexAtX counts characters without the colour escape, while the other two functions use byte
// offsets, so B is 1 in the first and 3 in the others. Index 2 lies inside the escape and, like
// 99, gives the end of the text.
TEST(Text, PositionsAndIndices) {
    constexpr std::string_view Text = "A\bwB\nCD";
    for (const auto& [x, count] : {std::pair{3, 0}, {4, 1}, {10, 2}, {99, 5}})
        EXPECT_EQ(Graphics::CharIndexAtX(Text, x), count) << x;

    const std::pair<Point, int> hits[] = {{{3, 0}, 0},  {{4, 10}, 3}, {{99, 0}, 5},
                                          {{4, 12}, 6}, {{9, -1}, 0}, {{0, 99}, 7}};
    for (const auto& [point, index] : hits)
        EXPECT_EQ(Graphics::CharIndexAtXY(Text, point.X, point.Y), index) << point.X;

    const std::pair<int, Point> positions[] = {{0, {0, 0}},  {3, {6, 0}},   {4, {12, 0}},
                                               {5, {0, 12}}, {2, {12, 12}}, {99, {12, 12}}};
    for (const auto& [index, position] : positions)
        EXPECT_EQ(Graphics::PositionAtCharIndex(Text, index), position) << index;
}

} // namespace
