#pragma once

#include <gtest/gtest.h>

class Simulation;

/// Whether the free list, the maps and the particle count agree with the particles. It leaves them
/// rebuilt, as the next frame step would.
testing::AssertionResult StoreIsConsistent(Simulation& sim);

/// Whether every map entry names a live particle of its type in its cell, with no rebuild. Some
/// elements, and any write to a position or a type, leave entries stale until the next frame step.
testing::AssertionResult MapsAreCurrent(const Simulation& sim);
