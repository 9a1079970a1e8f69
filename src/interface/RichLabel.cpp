/*
 * Splits markup into plain text and regions that index into it, and opens the link under a press.
 * SetText runs the parser and replaces the text and the regions together, since the indexes fit
 * only the text they were parsed with. HandlePress and Paint then work from that pair and never
 * look at the markup.
 */
#include "interface/RichLabel.h"

#include "interface/WindowManager.h"

#include <stdexcept>

namespace ui {
namespace {

constexpr std::size_t MostOpenRegions = 256;
constexpr char LinkAction = 'a';

struct RichTextParseException : std::runtime_error {
    using runtime_error::runtime_error;
};

class RichTextParser {
public:
    explicit RichTextParser(std::string_view markup) : rest(markup) {
        while (!rest.empty()) {
            const char character = Take();
            if (character == '{')
                OpenRegion();
            else if (character == '}')
                CloseRegion();
            else
                Append(character);
        }
        if (!open.empty())
            throw RichTextParseException("Unclosed region");
    }

    std::string text;
    std::vector<RichTextRegion> regions;

private:
    /// Only a region's header can run into the end.
    char Take() {
        if (rest.empty())
            throw RichTextParseException("Unclosed region");
        const char character = rest.front();
        rest.remove_prefix(1);
        return character;
    }

    int Length() const { return static_cast<int>(text.size()); }

    void OpenRegion() {
        // Limits the depth only: closed regions no longer count.
        if (open.size() == MostOpenRegions)
            throw RichTextParseException("Too many nested regions");
        // Braces evaluate from left to right, so Take reads the letter here, ahead of the ':'
        // below. Start and finish are equal until text is appended.
        open.push_back({Length(), Length(), Take(), ""});
        if (Take() != ':')
            throw RichTextParseException("Expected ':'");
        lastData.clear();
        for (char character = Take(); character != '|'; character = Take())
            lastData += character;
    }

    void CloseRegion() {
        if (open.empty())
            throw RichTextParseException("Unexpected '}'");
        // In "{a:x|p{a:y|q}r}" both regions get "y". The inner one closes first and so comes first
        // in the list.
        open.back().data = lastData;
        regions.push_back(std::move(open.back()));
        open.pop_back();
    }

    void Append(char character) {
        text += character;
        // Only the innermost open region grows; an outer one catches up with its own next
        // character.
        if (!open.empty())
            open.back().finish = Length();
    }

    std::string_view rest;
    std::vector<RichTextRegion> open;
    std::string lastData; ///< a region takes the data of the last header before its end
};

} // namespace

RichLabel::RichLabel(Point position, Point size, std::string initialMarkup)
    : Component(position, size) {
    SetText(std::move(initialMarkup));
}

void RichLabel::SetText(std::string newMarkup) {
    markup = std::move(newMarkup);
    try {
        // The parser keeps a view into the member, so the markup must be stored before this. If it
        // throws, the old text and regions are still in place for the handler to replace.
        RichTextParser parsed(markup);
        displayText = std::move(parsed.text);
        regions = std::move(parsed.regions);
    } catch (const RichTextParseException& error) {
        displayText = std::string("\br[Parse exception: ") + error.what() + "]";
        regions.clear();
    }
    LayoutText(displayText);
}

void RichLabel::HandlePress(Point at, int /*button*/) {
    // Undoes the offset that Paint draws the text with.
    const Point inText = at - TextPosition;
    const int index = Graphics::CharIndexAtXY(displayText, inText.X, inText.Y);
    for (const RichTextRegion& region : regions)
        if (region.action == LinkAction && index >= region.start && index <= region.finish)
            WindowManager::Instance().GetDesktop().openUri(region.data);
}

void RichLabel::Paint(Graphics& g, Point at) {
    g.DrawText(at.X + TextPosition.X, at.Y + TextPosition.Y, displayText,
               Rgba(Appearance.TextInactive).WithAlpha(255));
}

} // namespace ui
