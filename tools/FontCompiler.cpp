// font_compiler ART SOURCE: turns the text art of assets/font.txt into the source of BuiltInFont.

#include "graphics/Font.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

/// Layouts, saved signs and scripts all rely on these, so the art has to agree with them.
// clang-format off
constexpr std::array<std::size_t, 256> Widths = {
     5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,
     5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,
     5,  3,  5,  6,  6,  7,  6,  3,  4,  4,  6,  6,  4,  5,  3,  6,
     6,  5,  6,  6,  6,  6,  6,  6,  6,  6,  3,  4,  6,  6,  6,  6,
     8,  6,  6,  6,  6,  6,  6,  6,  6,  4,  6,  7,  6,  8,  7,  7,
     6,  7,  6,  6,  6,  7,  6,  8,  7,  6,  7,  4,  5,  4,  4,  6,
     3,  5,  5,  5,  5,  5,  4,  5,  5,  4,  4,  5,  4,  6,  5,  5,
     5,  5,  4,  5,  4,  5,  5,  6,  5,  5,  5,  4,  2,  4,  6,  4,
     8, 12, 12, 10, 12, 10, 10, 10, 10, 10, 10, 10, 12,  6, 10, 10,
    10, 10,  8, 11, 11, 12, 12,  9,  9,  9,  9,  9,  9,  9,  9,  9,
     9,  9, 10, 11, 11,  8, 10, 10, 10, 10,  9,  4,  3,  3,  5,  5,
     5,  5,  5,  5,  5,  5,  5,  5,  5,  4,  3,  3,  5,  6,  6, 10,
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10,  9,
    10, 10, 10, 10, 10, 10, 10, 10,  5,  8,  9, 10, 10, 10, 10, 10,
    11, 10, 10, 10, 12, 10, 10,  6,  6,  6,  6,  5,  6,  6,  6,  6,
     6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,
};
// clang-format on

/// The marks for coverage 0 to 3.
constexpr std::string_view Shades = ".-+#";

/// Each glyph's marks, row after row; empty for one that is not drawn.
using Art = std::array<std::string, Widths.size()>;

/// Reads strips of glyphs: a line of their codes, then their rows side by side.
class ArtReader {
public:
    // A file that cannot be opened raises nothing here; Read checks the stream first.
    explicit ArtReader(const std::string& file) : path(file), input(file) {}

    // Alternates between a line of codes and the rows that ReadStrip consumes below it. Because of
    // this, the first line with words after a complete strip is taken as the next codes. Glyphs
    // that never appear keep an empty string.
    Art Read() {
        if (!input)
            Fail("cannot be opened");
        for (auto codes = NextWords(); !codes.empty(); codes = NextWords())
            ReadStrip(codes);
        return art;
    }

private:
    [[noreturn]] void Fail(const std::string& reason) const {
        throw std::runtime_error(path + ':' + std::to_string(lineNumber) + ": " + reason);
    }

    /// Skips blank lines and comments; empty at the end of the file.
    std::vector<std::string> NextWords() {
        for (std::string line; std::getline(input, line);) {
            ++lineNumber;
            // Without a "//", find returns npos and substr keeps the whole line. The line was
            // counted before this, so skipped lines still count in error messages.
            std::istringstream stream(line.substr(0, line.find("//")));
            std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
            if (!words.empty())
                return words;
        }
        return {};
    }

    // Exactly two upper-case hexadecimal digits are accepted, so the result is 0 to 255 and can
    // index Widths and the art unchecked. "4A" gives 74, while "4a" is refused.
    std::size_t ParseCode(const std::string& word) const {
        if (word.size() != 2 || word.find_first_not_of("0123456789ABCDEF") != std::string::npos)
            Fail("expected a glyph's code, found " + word);
        return std::stoul(word, nullptr, 16);
    }

    // All codes are parsed before any row is read, so a bad code is reported at its own line.
    void ReadStrip(const std::vector<std::string>& names) {
        std::vector<std::size_t> codes;
        codes.reserve(names.size());
        for (const std::string& name : names)
            codes.push_back(ParseCode(name));

        for (std::size_t row = 0; row < Glyph::Height; ++row) {
            // At the end of the file this is empty, so a strip cut short fails the count check
            // below.
            const auto cells = NextWords();
            if (cells.size() != codes.size())
                Fail("expected a row of each of " + std::to_string(codes.size()) + " glyphs");
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const std::size_t width = Widths[codes[i]];
                if (cells[i].size() != width)
                    Fail("glyph " + names[i] + " must be " + std::to_string(width) + " wide");
                if (cells[i].find_first_not_of(Shades) != std::string::npos)
                    Fail("glyph " + names[i] + " has a mark that is no shade");
                // Before row n a glyph must hold exactly n rows: at width 6, row 3 expects 18
                // marks. A glyph finished in an earlier strip, or named twice in this one, already
                // has too many at row 0. The width check above has to come first for this sum to
                // hold.
                if (art[codes[i]].size() != row * width)
                    Fail("glyph " + names[i] + " is drawn twice");
                art[codes[i]] += cells[i];
            }
        }
    }

    std::string path;
    std::ifstream input;
    int lineNumber = 0;
    Art art;
};

/// In the form that `Glyph` reads.
std::vector<std::size_t> Pack(std::size_t width, const std::string& marks) {
    constexpr std::size_t PerByte = Glyph::PixelsPerByte;
    // The width leads the record. The elements are std::size_t rather than a byte type so that
    // WriteSource prints them as numbers, not characters.
    std::vector<std::size_t> bytes{width};
    // Rounds up so that a partly filled last byte is counted. The new elements are zero, which
    // lets the loop OR marks in and leaves an undrawn glyph with coverage 0 throughout.
    bytes.resize(1 + (width * Glyph::Height + PerByte - 1) / PerByte);
    // A mark's position in Shades is its coverage, so '+' becomes 2. Earlier marks take the lower
    // bits of a byte. ReadStrip has already refused other marks, so find succeeds.
    for (std::size_t i = 0; i < marks.size(); ++i)
        bytes[1 + i / PerByte] |= Shades.find(marks[i]) << (i % PerByte * Glyph::BitsPerPixel);
    return bytes;
}

void WriteSource(const Art& art, const std::string& path) {
    std::ofstream source(path);
    source << "#include \"graphics/Font.h\"\n\nconstexpr std::uint8_t Data[] = {\n";
    // Offsets are gathered while the data is written, because they are printed after it.
    std::string offsets;
    std::size_t offset = 0;
    for (std::size_t code = 0; code < art.size(); ++code) {
        const auto bytes = Pack(Widths[code], art[code]);
        for (const std::size_t byte : bytes)
            source << byte << ',';
        source << '\n';
        // Records where this glyph starts in Data, before its size is added. Undrawn glyphs get a
        // record too, so all 256 codes have an offset.
        offsets += std::to_string(offset) + ',';
        offset += bytes.size();
    }
    source << "};\n\nconstinit const Font BuiltInFont{{" << offsets << "}, Data};\n";
    // A stream that failed to open or to write stays failed, so this single check after the last
    // output covers both.
    if (!source.flush())
        throw std::runtime_error(path + ": cannot be written");
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3)
        throw std::runtime_error("usage: font_compiler ART SOURCE");
    // Read finishes before WriteSource opens its file, so an error in the art leaves an existing
    // SOURCE untouched.
    WriteSource(ArtReader(argv[1]).Read(), argv[2]);
} catch (const std::exception& error) {
    // Errors from reading and writing all arrive here as exceptions, and the non-zero result tells
    // the caller of the failure.
    std::cerr << error.what() << '\n';
    return 1;
}
