#pragma once

#include "simulation/ElementIds.h"

#include <array>
#include <cstdint>

/// What follows from an element's definition, and would otherwise be worked out for every particle
/// in every frame.
struct ElementFacts {
    /// Whether it shares heat with the particles it touches.
    enum class Contact : std::uint8_t { Never, Always, Depends };

    Contact heatContact = Contact::Never;
    bool boilsByPressure = false;
    bool condensesByPressure = false;
};

/// By element id.
using ElementFactTable = std::array<ElementFacts, PT_NUM>;
