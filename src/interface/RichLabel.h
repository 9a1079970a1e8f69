#pragma once

#include "interface/Component.h"

#include <vector>

namespace ui {

struct RichTextRegion {
    int start = 0;  ///< in the displayed text
    int finish = 0; ///< one past its last character
    char action = 0;
    std::string data;
};

/// A text with regions written "{" letter ":" data "|" text "}". Pressing a region with the letter
/// "a" opens its data as a link. Malformed markup shows as a red error.
class RichLabel : public Component {
public:
    RichLabel(Point position, Point size, std::string initialMarkup = "");

    const std::string& GetText() const { return markup; }
    const std::string& GetDisplayText() const { return displayText; }
    void SetText(std::string newMarkup);

    void HandlePress(Point at, int button) override;

protected:
    void Paint(Graphics& g, Point at) override;
    void Layout() override { LayoutText(displayText); }

private:
    std::string markup;
    std::string displayText;
    std::vector<RichTextRegion> regions;
};

} // namespace ui
