// How numbers are stored in a save, in all formats.
#pragma once

#include "util/Bytes.h"
#include "util/Numbers.h"

/// Appends the lowest `size` bytes of `value`.
inline void AppendBigEndian(Bytes& bytes, std::uint32_t value, int size) {
    for (int i = size - 1; i >= 0; i--)
        bytes.push_back(value >> 8 * i);
}

inline void AppendLittleEndian(Bytes& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; i++)
        bytes.push_back(value >> 8 * i);
}

/// A velocity in one byte, of which 127 is rest.
struct VelocityScale {
    float stepsPerUnit;

    std::uint8_t Encode(float velocity) const {
        return ClampToByte(ToInt(Rounded(velocity * stepsPerUnit + 127.5f)));
    }
    float Decode(std::uint8_t stored) const { return float(stored - 127) / stepsPerUnit; }
};

inline constexpr VelocityScale ParticleVelocity{16};
inline constexpr VelocityScale FanVelocity{64};
