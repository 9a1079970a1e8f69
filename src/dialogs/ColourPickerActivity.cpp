/*
 * Lets the user pick a colour by dragging over a field of hues and saturations, dragging along a
 * bar of values, or typing channels. The state is kept as hue, saturation, value and alpha. Typing
 * replaces all four through SetColour; dragging changes the first three and rewrites the boxes
 * from them. Painting reads the same state.
 */
#include "dialogs/ColourPickerActivity.h"

#include "util/Numbers.h"
#include "util/Text.h"

#include <algorithm>

namespace {

constexpr int HighestHue = 359;
// This is 359 / 255, so that the last column, 255, reaches the highest hue.
constexpr float HuesPerColumn = 1.4078432f;

// The field of hues and saturations, and under it the bar of values.
constexpr ui::Point FieldCorner{5, 5};
constexpr int Columns = 256;
constexpr int FieldRows = 128;
constexpr ui::Point BarOffset{0, 132}; ///< from the field's corner
constexpr int BarRows = 10;
constexpr Rgba Outline{180, 180, 180};

constexpr int ControlsY = 152;
constexpr int ControlHeight = 17;

Rgba FromHsv(int hue, int saturation, int value, int alpha) {
    Rgba colour{.A = alpha};
    HsvToRgb(hue, saturation, value, colour.R, colour.G, colour.B);
    return colour;
}

// There are 360 hues for 256 columns, so some neighbours share one. The field and its marker both
// use this mapping and therefore agree.
int ColumnOf(int hue) {
    return ScaleToByte(static_cast<float>(hue), 0, HighestHue);
}

} // namespace

ColourPickerActivity::ColourPickerActivity(ui::Colour initial, ColourPickedCallback onPicked)
    : WindowActivity(ui::Centred, {266, 175}),
      redBox(AddChannelBox(5)),
      greenBox(AddChannelBox(40)),
      blueBox(AddChannelBox(75)),
      alphaBox(AddChannelBox(110)),
      hexLabel(Add<ui::Label>({150, ControlsY}, {53, ControlHeight})),
      picked(std::move(onPicked)) {
    OkayButton = &Add<ui::Button>({Size.X - 45, ControlsY}, {40, ControlHeight}, "Done", [this] {
        // Read from the boxes, so that typed channels are returned as they stand, without a trip
        // through the integer hue, saturation and value. The alpha comes from the state.
        Rgba colour = TypedColour();
        colour.A = alpha;
        if (picked)
            picked(colour);
        CloseActivity();
    });
    SetColour(initial);
}

ui::Textbox& ColourPickerActivity::AddChannelBox(int x) {
    auto& box = Add<ui::Textbox>({x, ControlsY}, {30, ControlHeight}, "", "",
                                 [this] { SetColour(TypedColour()); });
    // Three digits still allow 999, which TypedColour clamps.
    box.SetLimit(3);
    box.SetInputFilter(ui::Textbox::InputFilter::DigitsNoLeadingZeros);
    return box;
}

// Also rewrites the boxes, so a typed 300, clamped by TypedColour, turns into 255 on screen.
void ColourPickerActivity::SetColour(Rgba colour) {
    RgbToHsv(colour.R, colour.G, colour.B, hue, saturation, value);
    alpha = colour.A;
    UpdateTextboxes(colour);
}

void ColourPickerActivity::UpdateTextboxes(Rgba colour) {
    redBox.SetText(std::to_string(colour.R));
    greenBox.SetText(std::to_string(colour.G));
    blueBox.SetText(std::to_string(colour.B));
    alphaBox.SetText(std::to_string(colour.A));
    hexLabel.SetText(Format("0x%08X", colour.ToArgb()));
}

Rgba ColourPickerActivity::TypedColour() const {
    const auto channel = [](const ui::Textbox& box) {
        return ClampToByte(StringToInt(box.GetText()));
    };
    return {channel(redBox), channel(greenBox), channel(blueBox), channel(alphaBox)};
}

void ColourPickerActivity::HandleMouseDown(ui::Point at, int /*button*/) {
    // The frame under the field, and that under the bar, count as their last rows.
    // A drag that is already on does not follow a second press.
    const ui::Point field = Position + FieldCorner;
    const bool inField = at.IsInside(field, {Columns, FieldRows + 1});
    const bool onBar = at.IsInside(field + BarOffset, {Columns, BarRows + 1});
    FollowPointer(at, inField, onBar);
    draggingField |= inField;
    draggingValue |= onBar;
    ShowDraggedColour();
}

void ColourPickerActivity::HandleMouseMove(ui::Point at, ui::Point /*delta*/) {
    // The flags decide, not the pointer's place, so a drag goes on outside the field or bar and is
    // clamped to its edge.
    FollowPointer(at, draggingField, draggingValue);
    ShowDraggedColour();
}

void ColourPickerActivity::HandleMouseUp(ui::Point at, int /*button*/) {
    ShowDraggedColour();
    FollowPointer(at, draggingField, draggingValue);
    draggingField = draggingValue = false;
}

// Changes only the parts whose flag is given. In the field, an offset of (100, 40) gives a hue of
// about 141 and a saturation of 255 - 80 = 175.
void ColourPickerActivity::FollowPointer(ui::Point at, bool field, bool bar) {
    const ui::Point offset = at - Position - FieldCorner;
    if (field) {
        hue = std::clamp(ToInt(Rounded(offset.X * HuesPerColumn)), 0, HighestHue);
        // The last row inside the field, 127, gives 1. Saturation 0 needs the frame row below it,
        // where 255 - 256 = -1 is clamped.
        saturation = ClampToByte(255 - 2 * offset.Y);
    }
    // The bar has one column for each value, so the offset is the value itself.
    if (bar)
        value = ClampToByte(offset.X);
}

// Converts towards RGB only. Deriving the state back from the boxes would lose the hue whenever
// the colour is black or grey.
void ColourPickerActivity::ShowDraggedColour() {
    if (draggingField || draggingValue)
        UpdateTextboxes(FromHsv(hue, saturation, value, alpha));
}

void ColourPickerActivity::HandlePaint(Graphics& g) {
    // The window is as transparent as the colour.
    g.FillRect(Position.X - 2, Position.Y - 2, Size.X + 3, Size.Y + 3, Black.WithAlpha(alpha));
    g.DrawRect(Position.X, Position.Y, Size.X, Size.Y, White);
    PaintField(g, Position + FieldCorner);
    PaintValueBar(g, Position + FieldCorner + BarOffset);
    // Last, as the lowest saturations put the field's marker on the bar's frame and first row.
    PaintMarkers(g, Position + FieldCorner);
}

void ColourPickerActivity::PaintField(Graphics& g, ui::Point origin) const {
    g.DrawRect(origin.X - 1, origin.Y - 1, Columns + 2, FieldRows + 2, Outline);
    for (int shownHue = 0; shownHue <= HighestHue; ++shownHue) {
        const int column = ColumnOf(shownHue);
        // Each column is painted once, by the first hue that falls on it. A second pass would
        // blend a translucent colour over itself and make that column too opaque.
        if (shownHue > 0 && column == ColumnOf(shownHue - 1))
            continue;
        for (int row = 0; row < FieldRows; ++row)
            g.BlendPixel(origin.X + column, origin.Y + row,
                         FromHsv(shownHue, 255 - 2 * row, value, alpha));
    }
}

void ColourPickerActivity::PaintValueBar(Graphics& g, ui::Point origin) const {
    g.DrawRect(origin.X - 1, origin.Y - 1, Columns + 2, BarRows + 2, Outline);
    // Shows what each value would make of the current hue and saturation, at the current alpha.
    for (int column = 0; column < Columns; ++column)
        g.FillRect(origin.X + column, origin.Y, 1, BarRows,
                   FromHsv(hue, saturation, column, alpha));
}

void ColourPickerActivity::PaintMarkers(Graphics& g, ui::Point fieldOrigin) const {
    // The inverse of FollowPointer's rule: saturation 175 lies on row 40, and 0 on row 127.
    const ui::Point marker = fieldOrigin + ui::Point{ColumnOf(hue), (255 - saturation) / 2};
    // Four arms, from 1 to 5 pixels away from the marked point, leave the point itself uncovered.
    for (const ui::Point step : {ui::Point{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
        const ui::Point inner = marker + step;
        const ui::Point outer = marker + step * 5;
        g.XorLine(inner.X, inner.Y, outer.X, outer.Y);
    }

    const ui::Point bar = fieldOrigin + BarOffset;
    // The marker is two columns wide. Value 255 is drawn at columns 254 and 255, so that the
    // second stays within the bar.
    const int x = bar.X + std::min(value, Columns - 2);
    for (const int column : {x, x + 1})
        g.XorLine(column, bar.Y, column, bar.Y + BarRows - 1);
}
