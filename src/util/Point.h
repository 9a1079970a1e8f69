#pragma once

namespace ui {

/// A position or a size, in pixels, cells or blocks.
struct Point {
    int X = 0;
    int Y = 0;

    constexpr Point operator+(Point other) const { return {X + other.X, Y + other.Y}; }
    constexpr Point operator-(Point other) const { return {X - other.X, Y - other.Y}; }
    constexpr Point operator-() const { return {-X, -Y}; }
    constexpr Point operator*(int factor) const { return {X * factor, Y * factor}; }
    constexpr Point operator/(int divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    /// Whether this point lies in the rectangle of `size` whose top left corner is `origin`.
    constexpr bool IsInside(Point origin, Point size) const {
        return X >= origin.X && Y >= origin.Y && X < origin.X + size.X && Y < origin.Y + size.Y;
    }
};

} // namespace ui
