// The channels by which portals and wireless transmitters reach each other.
#pragma once

#include "simulation/Particle.h"
#include "util/Point.h"

#include <array>

inline constexpr int ChannelCount = 101;

/// One channel for every hundred kelvin. Each step is rounded, because round temperatures in
/// Celsius lie right on the boundaries.
inline float ChannelPosition(float kelvin) {
    constexpr float Lowest = 73.15f;
    constexpr float PerKelvin = 0.01f;
    return Rounded(Rounded(Rounded(kelvin - Lowest) * PerKelvin) + 1.0f);
}

inline int ChannelOf(float kelvin) {
    return static_cast<int>(ClampFloat(ChannelPosition(kelvin), 0, ChannelCount - 1));
}

struct WirelessChannel {
    bool current = false;
    bool pending = false;
};

/// The sides of a portal, clockwise from the upper left.
inline constexpr std::array<ui::Point, 8> PortalDirections{
    {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}};

inline constexpr int PortalSlotCount = 80;

/// The particles that entered one channel from one side.
using PortalSlots = std::array<Particle, PortalSlotCount>;
/// [channel][direction][slot]
using PortalStore = std::array<std::array<PortalSlots, PortalDirections.size()>, ChannelCount>;

/// Null when all are taken.
inline Particle* FirstFreeSlot(PortalSlots& slots) {
    for (Particle& slot : slots) {
        if (!slot.type)
            return &slot;
    }
    return nullptr;
}
