/*
 * Builds short lines of text from the current sample and the controller's modes, and paints them
 * on dark boxes along the top of the field. Each paint method fills the one shared line, measures
 * it if it is to be right-aligned, and draws it before the next text overwrites it. The sample is
 * a stored copy, so it must be set before painting for the text to match the mouse. A photon also
 * gets a bar of its wavelengths.
 */
#include "game/view/HeadsUpDisplay.h"

#include "game/GameController.h"
#include "graphics/Glyphs.h"
#include "interface/WindowManager.h"
#include "simulation/Simulation.h"
#include "simulation/Spectrum.h"

#include <charconv>

namespace {

constexpr ui::Point StatusPosition{16, 16};
constexpr int RightEdge = FieldWidth - 16;
constexpr int FirstLineY = 16;
constexpr int SecondLineY = 30;
/// The bar of a photon's wavelengths lies across the top edge of the sample's box.
constexpr ui::Point WavelengthsAboveText{3, 6};

constexpr Rgba StatusColour{32, 216, 255};
constexpr Rgba RecordingColour{255, 50, 20};

void Append(std::string& line, std::string_view text) {
    line += text;
}

void Append(std::string& line, char character) {
    line += character;
}

void Append(std::string& line, int number) {
    line += std::to_string(number);
}

void Append(std::string& line, float number) {
    char digits[48]; // the largest float has 39 before the point
    // With a sign, the point and two decimals that makes 43 characters, so the buffer is long
    // enough. No terminator is written, which is why the end pointer bounds the append.
    char* end = std::to_chars(digits, std::end(digits), number, std::chars_format::fixed, 2).ptr;
    line.append(digits, end);
}

ui::Point RightAligned(std::string_view text, int y) {
    return {RightEdge - Graphics::TextWidth(text), y};
}

/// The text on a dark box, which is half as opaque as `alpha`.
void PaintLabel(Canvas& canvas, ui::Point at, std::string_view text, Rgba colour, int alpha) {
    constexpr int Padding = 4;
    constexpr int BoxHeight = 15;
    canvas.FillRect(at.X - Padding, at.Y - Padding, Graphics::TextWidth(text) + 2 * Padding,
                    BoxHeight, Black.WithAlpha(alpha / 2));
    canvas.DrawText(at.X, at.Y, text, colour);
}

void PaintSoftLabel(Canvas& canvas, ui::Point at, std::string_view text, Rgba colour, int alpha) {
    PaintLabel(canvas, at, text, colour.WithAlpha(alpha * 3 / 4), alpha);
}

/// That of the band centred on the bit. The bar's green reaches one bit further than a photon's.
Rgba ColourOfWavelength(int bit) {
    constexpr int ExtraGreenBit = 21;
    // Shifted in 64 bits, since a high bit could move the band beyond an int before the shift back
    // centres it.
    const auto band = static_cast<int>(std::int64_t{BandFrom(0)} << bit >> BandBits / 2);
    Rgba bits = SpectrumStrengths(band);
    bits.G += band >> ExtraGreenBit & 1;
    // The larger the sum of the strengths, the smaller the scale, which evens out the brightness.
    // The 1 keeps the divisor above zero when no strength is set.
    const int scale = SpectrumBrightness / (bits.R + bits.G + bits.B + 1);
    return {ClampToByte(bits.R * scale), ClampToByte(bits.G * scale), ClampToByte(bits.B * scale)};
}

/// One column for each band, from red on the left to blue on the right.
void PaintWavelengths(Canvas& canvas, ui::Point at, int spectrum) {
    constexpr int Height = 3;
    canvas.FillRect(at.X, at.Y, SpectrumBits, Height, {64, 64, 64});
    for (int bit = 0; bit < SpectrumBits; ++bit)
        if (spectrum >> bit & 1)
            canvas.FillRect(at.X + SpectrumBits - 1 - bit, at.Y, 1, Height,
                            ColourOfWavelength(bit));
}

} // namespace

// The fold appends from left to right, each piece through the overload for its type. It does not
// clear the line; callers do that first.
template <class... Pieces>
void HeadsUpDisplay::Write(const Pieces&... pieces) {
    (Append(line, pieces), ...);
}

void HeadsUpDisplay::PaintStatus(Canvas& canvas, bool debug, int gridSize, int alpha) {
    line.clear();
    Write("FPS: ", ui::WindowManager::Instance().GetFrameRate());
    if (debug)
        Write(" Parts: ", sample.particleCount);
    if (controller.GetReplaceModeFlags() & PAINT_REPLACE)
        Write(" [REPLACE MODE]");
    if (controller.GetReplaceModeFlags() & PAINT_SPECIFIC_DELETE)
        Write(" [SPECIFIC DELETE]");
    if (gridSize != 0)
        Write(" [GRID: ", gridSize, "]");
    PaintSoftLabel(canvas, StatusPosition, line, StatusColour, alpha);
}

void HeadsUpDisplay::PaintRecording(Canvas& canvas, int frameNumber) {
    line.clear();
    Write(frameNumber, ". ", glyph::Disc, " REC");
    PaintLabel(canvas, RightAligned(line, FirstLineY), line, RecordingColour, 255);
}

void HeadsUpDisplay::PaintSample(Canvas& canvas, bool debug, int alpha) {
    DescribeSample(debug);
    const ui::Point at = RightAligned(line, FirstLineY);
    PaintSoftLabel(canvas, at, line, White, alpha);
    if (sample.particle.type == PT_PHOT)
        PaintWavelengths(canvas, at - WavelengthsAboveText, sample.particle.ctype);

    if (debug) {
        DescribePlace();
        PaintSoftLabel(canvas, RightAligned(line, SecondLineY), line, White, alpha);
    }
}

// A particle hides the wall it lies on, and only a spot with neither is called empty. The pressure
// follows in all three cases when the point is in the field.
void HeadsUpDisplay::DescribeSample(bool debug) {
    line.clear();
    if (const Particle& part = sample.particle; part.type != PT_NONE) {
        NameParticle(debug);
        Write(", Temp: ", part.temp - ZeroCelsius);
        if (debug)
            Write(", Life: ", part.life, ", Tmp: ", part.tmp);
    } else if (sample.wallType != 0) {
        Write(GameController::WallName(sample.wallType));
    } else {
        Write("Empty");
    }
    if (sample.inField)
        Write(", Pressure: ", sample.pressure);
}

// The order of the cases matters: molten and filled pipes come before the debug form, so they read
// the same in both modes. Without a usable content they fall through to the plain name, or in
// debug to the name with empty brackets.
void HeadsUpDisplay::NameParticle(bool debug) {
    const Particle& part = sample.particle;
    const bool isPipe = IsOneOf(part.type, PT_PIPE, PT_PPIP);
    // A pipe keeps its content in the low byte of tmp, so 0x105 means element 5; other particles
    // use ctype.
    const int content = isPipe ? part.tmp & 0xFF : part.ctype;
    // ctype can hold numbers that are no element, such as a photon's wavelengths, and these must
    // not be looked up as one.
    const bool hasContent = content > PT_NONE && content < PT_NUM;
    const auto nameOf = [this](int type) { return controller.ElementResolve(type, -1); };

    if (part.type == PT_LAVA && hasContent)
        Write("Molten ", nameOf(content));
    else if (isPipe && hasContent)
        Write(nameOf(part.type), " with ", controller.ElementResolve(content, ToInt(part.aux[1])));
    else if (part.type == PT_LIFE)
        Write(controller.ElementResolve(PT_LIFE, part.ctype));
    else if (debug)
        Write(nameOf(part.type), " (", hasContent ? nameOf(content) : "", ")");
    else
        Write(nameOf(part.type));
}

void HeadsUpDisplay::DescribePlace() {
    line.clear();
    if (sample.particle.type != PT_NONE)
        Write("#", sample.index, ", ");
    Write("X:", sample.x, " Y:", sample.y);
    if (sample.gravityMagnitude != 0)
        Write(" GX: ", sample.gravityX, " GY: ", sample.gravityY);
}
