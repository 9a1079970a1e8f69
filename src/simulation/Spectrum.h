// The colour of light: 30 bits, one for each band of wavelengths, from blue up to red.
#pragma once

#include "util/Colour.h"
#include "util/Numbers.h"

#include <bit>

inline constexpr int SpectrumBits = 30;
inline constexpr int FullSpectrum = (1 << SpectrumBits) - 1;

/// The light that BIZR, BIZRG and BIZRS start with.
inline constexpr int BizarreSpectrum = 0x47FFFF;

/// The frames for which a new photon or electron flies.
inline constexpr int PhotonLife = 680;

/// Five neighbouring bits, the width that filters and prisms let through.
inline constexpr int BandBits = 5;
constexpr int BandFrom(int lowestBit) {
    return ((1 << BandBits) - 1) << lowestBit;
}

/// The band that moves up by `bitsPerKelvin` from freezing point on.
inline int BandOfTemperature(float kelvin, float bitsPerKelvin) {
    const float lowestBit = Rounded(Rounded(kelvin - 273.0f) * bitsPerKelvin);
    return BandFrom(static_cast<int>(ClampFloat(lowestBit, 0, SpectrumBits - BandBits)));
}

/// What a filter at this temperature lets through.
inline int FilterBand(float kelvin) {
    return BandOfTemperature(kelvin, 0.025f);
}

/// How many bits of a spectrum count towards each channel, 0..12.
constexpr Rgba SpectrumStrengths(int spectrum) {
    const auto strength = [=](int lowestBit) {
        return std::popcount(static_cast<unsigned>(spectrum) >> lowestBit & 0xFFF);
    };
    return {strength(18), strength(9), strength(0)};
}

/// What the three channels share out between them.
inline constexpr int SpectrumBrightness = 624;

/// Channels can exceed 255.
constexpr Rgba SpectrumColour(int spectrum) {
    const Rgba bits = SpectrumStrengths(spectrum);
    const int scale = SpectrumBrightness / (bits.R + bits.G + bits.B + 1);
    return {bits.R * scale, bits.G * scale, bits.B * scale};
}
