#pragma once

#include <string>
#include <string_view>
#include <utility>

class Simulation;

/// The most signs that a field or a save holds.
inline constexpr int MaxSigns = 16;

/// A short text pinned to a cell of the field.
struct Sign {
    /// The values of `justification`. Any other acts as `Left`.
    enum Justification { Left, Centre, Right };

    struct Box {
        int left;
        int top;
        int width;
        int height;

        bool operator==(const Box&) const = default;
    };

    Sign(std::string signText, int signX, int signY, int signJustification)
        : x(signX), y(signY), justification(signJustification), text(std::move(signText)) {}

    /// "{p}" and "{t}" show the pressure and the temperature under the sign, and a link shows only
    /// its caption.
    std::string DisplayText(const Simulation& sim) const;
    Box GetBox(std::string_view displayText) const;
    /// Whether the text names a save or a discussion to open.
    bool IsLink() const;

    bool operator==(const Sign&) const = default;

    int x;
    int y;
    int justification;
    std::string text;
};
