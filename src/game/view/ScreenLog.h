#pragma once

#include <deque>
#include <string>

class Canvas;

/// The latest lines of the console's log. They fade away at the bottom left of the field.
class ScreenLog {
public:
    void Append(const std::string& line);
    /// `dt` is in frames.
    void Update(float dt);
    void Paint(Canvas& canvas) const;

private:
    std::deque<std::string> lines; ///< newest first
    float strength = 0;            ///< per cent
};
