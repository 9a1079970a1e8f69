// Two-dimensional vectors and matrices, with which saves are turned, mirrored and nudged.
#pragma once

struct Vec2 {
    float X = 0;
    float Y = 0;
};

/// The rows are (A, B) and (C, D).
struct Mat2 {
    float A = 1;
    float B = 0;
    float C = 0;
    float D = 1;
};

constexpr Vec2 MakeVec2(float x, float y) {
    return {x, y};
}

constexpr Mat2 MakeMat2(float a, float b, float c, float d) {
    return {a, b, c, d};
}

constexpr Vec2 AddVec2(Vec2 a, Vec2 b) {
    return {a.X + b.X, a.Y + b.Y};
}

constexpr Vec2 SubtractVec2(Vec2 a, Vec2 b) {
    return {a.X - b.X, a.Y - b.Y};
}

constexpr Vec2 TransformVec2(Mat2 m, Vec2 v) {
    return {m.A * v.X + m.B * v.Y, m.C * v.X + m.D * v.Y};
}
