// Arithmetic that stays defined for any input, and gives the same answer in both builds.
#pragma once

#include <cfloat>
#include <climits>
#include <concepts>

/// Truncates towards zero. Values beyond an int's range saturate, and NaN gives 0.
template <std::floating_point Real>
constexpr int ToInt(Real value) {
    constexpr Real Limit = 2147483648.0;
    if (value > -Limit && value < Limit) [[likely]]
        return static_cast<int>(value);
    return value > 0 ? INT_MAX : value < 0 ? INT_MIN : 0;
}

/// Narrows a sum that was taken in 64 bits.
constexpr int SaturateToInt(long long value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

/// The value as its type really holds it. The x87 keeps intermediate results in extended
/// precision, so wrap each step of a calculation whose rounding decides something discrete.
template <std::floating_point Real>
inline Real Rounded(Real value) {
#if FLT_EVAL_METHOD != 0
    volatile Real stored = value;
    return stored;
#else
    return value;
#endif
}

/// -1, 0 or 1; NaN counts as negative.
constexpr int FloatSign(float value) {
    return value > 0 ? 1 : value >= 0 ? 0 : -1;
}

/// NaN gives `min`.
constexpr float ClampFloat(float value, float min, float max) {
    const float atLeastMin = value > min ? value : min;
    return atLeastMin < max ? atLeastMin : max;
}

constexpr int ClampToByte(int value) {
    return value < 0 ? 0 : value > 255 ? 255 : value;
}

/// Maps low..high to 0..255; NaN gives 0.
constexpr int ScaleToByte(float value, float low, float high) {
    if (!(value >= low))
        return 0;
    if (value > high)
        return 255;
    return ToInt((value - low) * 255 / (high - low));
}
