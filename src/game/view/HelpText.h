#pragma once

#include <string>
#include <string_view>

class Canvas;

/// The page of instructions that lies over the game screen at the start, and on request.
class HelpText {
public:
    /// The text sends new players to `registrationPage`, on the save server they use.
    explicit HelpText(std::string_view registrationPage);

    void FadeOut();
    void Toggle();
    /// `dt` is in frames.
    void Update(float dt);
    void Paint(Canvas& canvas) const;

    /// It is fading out, or has gone.
    bool IsFaint() const;
    /// For a text that fades in as this fades out.
    int AlphaBehind() const { return 255 - Alpha(); }

private:
    int Alpha() const;

    std::string message;
    int framesLeft;
};
