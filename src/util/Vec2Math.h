// Vector arithmetic, for the springs and sticks of the physics.
#pragma once

#include "util/Vec2.h"

#include <cmath>

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return AddVec2(a, b);
}

constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return SubtractVec2(a, b);
}

constexpr Vec2 operator*(Vec2 v, float factor) {
    return {v.X * factor, v.Y * factor};
}

constexpr Vec2 operator/(Vec2 v, float divisor) {
    return {v.X / divisor, v.Y / divisor};
}

constexpr Vec2& operator+=(Vec2& a, Vec2 b) {
    return a = a + b;
}

constexpr Vec2& operator-=(Vec2& a, Vec2 b) {
    return a = a - b;
}

constexpr float SquaredLength(Vec2 v) {
    return v.X * v.X + v.Y * v.Y;
}

inline float Length(Vec2 v) {
    return std::sqrt(SquaredLength(v));
}
