#pragma once

#include "util/Colour.h"

#include <vector>

class Simulation;
struct Particle;

/// Indices into `Simulation::tools`. The wind tool follows them, but is the game screen's own.
enum SimToolId { TOOL_HEAT, TOOL_COOL, TOOL_AIR, TOOL_VAC, TOOL_PGRV, TOOL_NGRV, TOOL_WIND };

/// A brush that changes heat, air or gravity instead of placing an element.
struct SimTool {
    const char* Identifier;
    const char* Name;
    Pixel Colour;
    const char* Description;

    /// Acts on one cell of the field and tells whether there was anything to act on. `particle` is
    /// null for an empty cell.
    bool (*Apply)(Simulation& sim, Particle* particle, int x, int y, float strength);
};

/// In the order of `SimToolId`.
std::vector<SimTool> BuildSimToolList();
