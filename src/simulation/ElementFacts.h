#pragma once

#include "simulation/ElementIds.h"

#include <array>

/// What follows from an element's definition, and would otherwise be worked out for every particle
/// in every frame.
struct alignas(4) ElementFacts {
    bool sharesHeat = false; ///< with the particles it touches
    bool isChoosy = false;   ///< but not with all of them, or not always
    bool boilsByPressure = false;
    bool condensesByPressure = false;
    bool isScorched = false; ///< flames and lava next to it act on it: it burns, melts or glows
};

/// By element id.
using ElementFactTable = std::array<ElementFacts, PT_NUM>;
