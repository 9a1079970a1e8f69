/*
 * Lets the mouse pick a whole step along a horizontal track. MoveKnobTo converts a position to a
 * step and Paint does the reverse, both through Share. HandlePress starts a drag, which
 * HandleMouseMove follows while `pressed` is set.
 */
#include "interface/Slider.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int TrackInset = 3;
constexpr int KnobWidth = 4;
constexpr Rgba KnobColour{20, 20, 20};

/// `amount` x `part` / `whole`, and 0 when there is no whole to take a part of.
int Share(int amount, int part, int whole) {
    // The product is formed in 64 bits, as two large ints could overflow.
    return whole > 0 ? static_cast<int>(std::int64_t{amount} * part / whole) : 0;
}

} // namespace

Slider::Slider(Point position, Point size, int stepCount, SliderAction onChanged)
    : Component(position, size), valueChanged(std::move(onChanged)) {
    SetSteps(stepCount);
}

void Slider::SetValue(int newValue) {
    value = std::clamp(newValue, 0, steps);
}

void Slider::SetSteps(int stepCount) {
    steps = std::max(stepCount, 0);
    // Fewer steps may leave the old value out of range.
    SetValue(value);
}

int Slider::TrackLength() const {
    return std::max(Size.X - 2 * TrackInset, 0);
}

void Slider::MoveKnobTo(int x) {
    // On a track of 100 with 10 steps, x = 58 is 55 along and picks 5. Positions beyond either end
    // pick 0 or the last step.
    const int picked = Share(steps, std::clamp(x - TrackInset, 0, TrackLength()), TrackLength());
    if (picked != value) {
        value = picked;
        Notify(valueChanged, value);
    }
}

void Slider::HandleMouseMove(Point at, Point /*delta*/) {
    if (pressed)
        MoveKnobTo(at.X);
}

void Slider::HandlePress(Point at, int /*button*/) {
    pressed = true;
    MoveKnobTo(at.X);
}

void Slider::Paint(Graphics& g, Point at) {
    g.DrawRect(at.X + TrackInset, at.Y + TrackInset, TrackLength(), Size.Y - 2 * TrackInset, White);
    const int knobX = at.X + TrackInset + Share(TrackLength(), value, steps) - KnobWidth / 2;
    g.FillRect(knobX, at.Y + 1, KnobWidth, Size.Y - 2, KnobColour);
    g.DrawRect(knobX, at.Y + 1, KnobWidth, Size.Y - 2, StyleFrameGrey);
}

} // namespace ui
