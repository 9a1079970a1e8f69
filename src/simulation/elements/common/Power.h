// The state that switches and powered materials keep in `life`, and how it spreads through a body
// of one element.
#pragma once

#include "simulation/elements/common/Sparks.h"

#include <algorithm>

inline constexpr int PowerOff = 0;
inline constexpr int PowerOn = 10;
/// Where the countdown to `PowerOff` starts.
inline constexpr int PowerFading = 9;

constexpr bool IsPowerFading(int life) {
    return life > PowerOff && life < PowerOn;
}

/// How brightly to draw a state. The floor is far below black, and keeps products in range.
constexpr int PowerBrightness(int life) {
    return std::clamp(life, -1000, PowerOn);
}

/// For a material that reads sparks itself, and copies the state of its neighbours.
inline void PullPower(const UpdateContext& self, int element) {
    int& life = self.part.life;
    if (life != PowerOff && life != PowerOn)
        life = SaturateToInt(life - 1LL);
    self.ForEachNeighbour<2>([&](Neighbour other) {
        if (other.type == element) {
            if (life == PowerOn && IsPowerFading(other.part.life))
                life = PowerFading;
            else if (life == PowerOff && other.part.life == PowerOn)
                life = PowerOn;
        } else if (IsActiveSpark(other)) {
            if (other.part.ctype == PT_PSCN)
                life = PowerOn;
            else if (other.part.ctype == PT_NSCN)
                life = PowerFading;
        }
    });
}

/// For a material that sparks switch, and that hands its state on. Tells whether it works in this
/// frame, as it still does in the one in which it starts to fade.
inline bool PushPower(const UpdateContext& self, int element) {
    int& life = self.part.life;
    if (life != PowerOn) {
        if (life > PowerOff)
            --life;
        return false;
    }
    self.ForEachNeighbour<2>([&](Neighbour other) {
        if (other.type != element)
            return;
        if (IsPowerFading(other.part.life))
            life = PowerFading;
        else if (other.part.life == PowerOff)
            other.part.life = PowerOn;
    });
    return true;
}
