/*
 * Composes a page of text once and shows it over the screen for a limited number of frames. A
 * single countdown drives the visibility, the alpha of the text and of the black behind it, and
 * whether the page counts as faint. Update lowers it, FadeOut shortens it and Toggle sets or
 * clears it; at zero nothing is painted.
 */
#include "game/view/HelpText.h"

#include "graphics/Canvas.h"
#include "graphics/Glyphs.h"
#include "util/Numbers.h"
#include "util/Product.h"
#include "util/Text.h"

#include <algorithm>

namespace {

// In frames.
constexpr int ShownAtStart = 2048;
constexpr int ShownOnRequest = 8047;
// Below 51 frames both layers fade together: 5 * 51 is the full 255 for the text, and 2 * 51 is
// exactly the darkest shade of 102.
constexpr int FadeLength = 50;
constexpr int DarkestShade = 102; ///< the alpha of the black over the game screen

constexpr std::string_view Instructions =
    "\bgControl+C/V/X are Copy, Paste and cut respectively.\n"
    "\bgTo choose a material, hover over one of the icons on the right, it will show a selection "
    "of elements in that group.\n"
    "\bgPick your material from the menu using mouse left/right buttons.\n"
    "Draw freeform lines by dragging your mouse left/right button across the drawing area.\n"
    "Shift+drag will create straight lines of particles.\n"
    "Ctrl+drag will result in filled rectangles.\n"
    "Ctrl+Shift+click will flood-fill a closed area.\n"
    "Use the mouse scroll wheel, or '[' and ']', to change the tool size for particles.\n"
    "Middle click or Alt+Click to \"sample\" the particles.\n"
    "Ctrl+Z will act as Undo.\n"
    "\n"
    "\boUse 'Z' for a zoom tool. Click to make the drawable zoom window stay around. Use the wheel "
    "to change the zoom strength\n"
    "The spacebar can be used to pause physics.\n"
    "Use 'S' to save parts of the window as 'stamps'.\n"
    "'L' will load the most recent stamp, 'K' shows a library of stamps you saved.\n"
    "'P' will take a screenshot and save it into the current directory.\n";

std::string ComposeMessage(std::string_view registrationPage) {
    using namespace product;
    std::string text;
    // Takes strings, not single characters, so a repeated glyph or a number has to be made into a
    // string first.
    const auto add = [&text](const auto&... pieces) { (text.append(pieces), ...); };
    const std::string version = Format("%d.%d", MajorVersion, MinorVersion);

    add("\bl", Title, " - Version ", version, " - ", WebAddress);
    add(ChatChannel.empty() ? "" : ", ", ChatChannel, "\n");
    add(std::string(19, glyph::Rule), "\n\n");
    add(Instructions, "\n");
    add("Contributors: ", Contributors, "\n\n");
    add("\bgTo use online features such as saving, you need to register at: ");
    add("\br", registrationPage, "\n\n");
    add("\bt", version, ".", std::to_string(BuildNumber), " ", Platform, " X86 ");
    add(IsSse2 ? "X86_SSE2 " : "", "LUACONSOLE GRAVFFT \n");
    return text;
}

} // namespace

HelpText::HelpText(std::string_view registrationPage)
    : message(ComposeMessage(registrationPage)), framesLeft(ShownAtStart) {}

// The minimum keeps a page that is already fading, or gone, from being brought back.
void HelpText::FadeOut() {
    framesLeft = std::min(framesLeft, FadeLength);
}

// A page that is still fading counts as shown and disappears at once.
void HelpText::Toggle() {
    framesLeft = framesLeft == 0 ? ShownOnRequest : 0;
}

void HelpText::Update(float dt) {
    // A call takes off at least one frame and, after a long pause, about five at most, so one slow
    // frame cannot skip the fade.
    framesLeft = std::max(ToInt(static_cast<float>(framesLeft) - ClampFloat(dt, 1, 5)), 0);
}

bool HelpText::IsFaint() const {
    return framesLeft <= FadeLength;
}

int HelpText::Alpha() const {
    return std::min(5 * framesLeft, 255);
}

void HelpText::Paint(Canvas& canvas) const {
    if (framesLeft == 0)
        return;
    canvas.FillRect(0, 0, WindowWidth, WindowHeight,
                    Black.WithAlpha(std::min(2 * framesLeft, DarkestShade)));
    canvas.DrawText(16, 20, message, White.WithAlpha(Alpha()));
}
