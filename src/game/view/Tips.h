#pragma once

#include "util/Point.h"

#include <string>

class Canvas;

/// A line of text that fades in for as long as it is asked for every frame, and then fades out.
class FadingTip {
public:
    void Request(const std::string& newText);
    void ShowAtOnce(const std::string& newText);
    /// Asks for the same text again.
    void Keep() { requested = true; }
    /// `dt` is in frames.
    void Update(float dt);

    const std::string& Text() const { return text; }
    /// The frames until it has gone.
    int Presence() const { return presence; }

private:
    std::string text;
    int presence = 0;
    bool requested = false;
};

/// The game screen's three tips: of the tool or menu under the mouse, of the bottom bar, and of the
/// setting that has just changed.
class Tips {
public:
    /// For a button at that position.
    void RequestToolTip(ui::Point button, const std::string& text);
    void RequestButtonTip(const std::string& text) { buttonTip.Request(text); }
    // A hint takes the place of the bottom bar's tip.
    void ShowHint(const std::string& text) { buttonTip.ShowAtOnce(text); }
    void KeepHint() { buttonTip.Keep(); }
    void ShowInfo(const std::string& text) { infoTip.ShowAtOnce(text); }

    void Update(float dt);
    void Paint(Canvas& canvas) const;
    /// For texts in the top right corner, which give way to the quick options' tips.
    int AlphaUnderToolTip() const;

private:
    FadingTip toolTip;
    FadingTip buttonTip;
    FadingTip infoTip;
    ui::Point toolTipPosition;
};
