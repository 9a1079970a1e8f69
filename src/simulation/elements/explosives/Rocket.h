// What the two fireworks share: finding the way up, and bursting.
#pragma once

#include "simulation/elements/Kit.h"

/// The direction in which a rocket would fall, at some length other than 0.
struct RocketAim {
    Vec2 down;
    float length;
};

/// A weightless rocket picks a direction at random. One that gravity cannot act on has none.
std::optional<RocketAim> AimRocket(const UpdateContext& self);

/// Removes the rocket in a shower of sparks. Gives 1, for the update function to return.
int BurstRocket(const UpdateContext& self, Pixel colour);
