/*
 * Applies the heat, air and gravity tools to cells. A table pairs each tool with a function, and
 * brush, line and box strokes reach it through one visitor that checks the id, looks up the cell's
 * particle and makes the call. A line runs the whole brush at each point of its stroke, so cells
 * where the brush overlaps itself can be changed more than once.
 */
#include "simulation/SimTool.h"

#include "simulation/Simulation.h"
#include "simulation/Walks.h"

namespace {

// Each effect serves two tools, which push it in opposite directions.
constexpr int Up = 1;
constexpr int Down = -1;

template <int Direction>
bool ChangeTemperature(Simulation&, Particle* particle, int, int, float strength) {
    if (!particle)
        return false;
    // A pump's temperature is its setting, which needs a finer hand.
    const bool isPump = particle->type == PT_PUMP || particle->type == PT_GPMP;
    // HEAT at strength 0.5 adds 1 kelvin to an ordinary particle, but 0.05 to a pump.
    const float kelvin = isPump ? 0.1f : 2.0f;
    particle->temp = ClampTemperature(particle->temp + Direction * kelvin * strength);
    return true;
}

template <int Direction>
bool ChangePressure(Simulation& sim, Particle*, int x, int y, float strength) {
    float& pressure = sim.PressureAt(x, y);
    // Repeated passes add up until the clamp: AIR at strength 2 raises the pressure by 0.1 each
    // time. The particle is ignored, so empty cells work too.
    pressure = ClampFloat(pressure + Direction * 0.05f * strength, -MaxPressure, MaxPressure);
    return true;
}

template <int Direction>
bool SetMass(Simulation& sim, Particle*, int x, int y, float strength) {
    // Assigned rather than added, so repeated passes do not build up: at strength 1, PGRV leaves 5
    // and NGRV leaves -5.
    sim.gravity.massMap.AtCell(x, y) = Direction * 5.0f * strength;
    return true;
}

constexpr SimTool Tools[] = {
    {"DEFAULT_TOOL_HEAT", "HEAT", 0xFFDD00, "Heats the targeted element.", ChangeTemperature<Up>},
    {"DEFAULT_TOOL_COOL", "COOL", 0x00DDFF, "Cools the targeted element.", ChangeTemperature<Down>},
    {"DEFAULT_TOOL_AIR", "AIR", 0xFFFFFF, "Air, creates airflow and pressure.", ChangePressure<Up>},
    {"DEFAULT_TOOL_VAC", "VAC", 0x303030, "Vacuum, reduces air pressure.", ChangePressure<Down>},
    {"DEFAULT_TOOL_PGRV", "PGRV", 0xCCCCFF, "Creates a short-lasting gravity well.", SetMass<Up>},
    {"DEFAULT_TOOL_NGRV", "NGRV", 0xAACCFF, "Creates a short-lasting negative gravity well.",
     SetMass<Down>},
};
// Catches a missing or extra entry, but not two in the wrong order, which would make ids run each
// other's tools.
static_assert(std::size(Tools) == TOOL_WIND);

/// A visitor that applies a tool to cells of the field.
auto Applying(Simulation& sim, int toolId, float strength) {
    return [&sim, toolId, strength](int x, int y) {
        if (toolId >= 0 && toolId < std::ssize(sim.tools))
            sim.tools[toolId].Apply(sim, sim.ParticleAt(x, y), x, y, strength);
    };
}

} // namespace

std::vector<SimTool> BuildSimToolList() {
    return {std::begin(Tools), std::end(Tools)};
}

void Simulation::ToolBrush(int x, int y, int toolId, const Brush* brush, float strength) {
    WalkBrush(brush, {x, y}, Applying(*this, toolId, strength));
}

void Simulation::ToolLine(int x1, int y1, int x2, int y2, int toolId, const Brush* brush,
                          float strength) {
    WalkStroke({x1, y1}, {x2, y2}, CornersFor(brush),
               [&](int x, int y) { ToolBrush(x, y, toolId, brush, strength); });
}

void Simulation::ToolBox(int x1, int y1, int x2, int y2, int toolId, float strength) {
    WalkBox(Area::Between(x1, y1, x2, y2), AllCells, Applying(*this, toolId, strength));
}
