#pragma once

#include "interface/Component.h"

namespace ui {

using SliderAction = std::function<void(int value)>;

/// Picks a value from 0 to a number of steps. Only the user's changes run the action.
class Slider : public Component {
public:
    Slider(Point position, Point size, int stepCount, SliderAction onChanged = {});

    int GetValue() const { return value; }
    void SetValue(int newValue);
    int GetSteps() const { return steps; }
    void SetSteps(int stepCount);
    void SetActionCallback(SliderAction action) { valueChanged = std::move(action); }

    void HandleMouseMove(Point at, Point delta) override;
    void HandleMouseUp(Point /*inWindow*/, int /*button*/) override { pressed = false; }
    void HandlePress(Point at, int button) override;

protected:
    void Paint(Graphics& g, Point at) override;

private:
    int TrackLength() const;
    void MoveKnobTo(int x);

    int steps = 0;
    int value = 0;
    bool pressed = false;
    SliderAction valueChanged;
};

} // namespace ui
