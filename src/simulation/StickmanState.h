#pragma once

#include "util/Vec2.h"

#include <array>
#include <cstdint>

/// What a stick figure has besides its head, which is a particle.
struct StickmanState {
    /// The bits of `command`.
    enum Command : std::uint8_t { Left = 1, Right = 2, Up = 4, Action = 8 };

    /// Indices into `legs` and `legAccel`.
    enum JointId { Knee1, Foot1, Knee2, Foot2, JointCount };

    /// In cells. The difference between the two is the joint's velocity.
    struct Joint {
        Vec2 position;
        Vec2 previous;
    };

    std::uint8_t command = 0;
    std::uint8_t previousCommand = 0; ///< as it was when left or right was last released
    int element = 0;                  ///< what it shoots: an element id, or `SPC_AIR`
    std::array<Joint, JointCount> legs{};
    std::array<Vec2, JointCount> legAccel{};
    bool spawned = false;    ///< also while it waits inside a portal
    unsigned frameCount = 0; ///< since the last shot
    bool flying = false;
};
