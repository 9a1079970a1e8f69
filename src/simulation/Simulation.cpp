/*
 * Sets up the world, empties it and finds elements by name. Construction fills the element table
 * first, since the move table is derived from it, and then goes through the same reset that later
 * clears use.
 */
#include "simulation/Simulation.h"

#include "simulation/elements/Registry.h"
#include "util/Text.h"

#include <algorithm>

Simulation::Simulation() {
    std::ranges::move(BuildElementList(), elements.begin());
    BuildMoveTable();
    ClearSim();
    gravity.BuildMask();
}

Simulation::~Simulation() = default;

void Simulation::ClearSim() {
    parts.fill({});
    ResetFreeList();
    pmap.Fill({});
    energyMap.Fill({});
    elementCount.fill(0);

    wallMap.Fill(WL_NONE);
    elecMap.Fill(0);
    fanVx.Fill(0);
    fanVy.Fill(0);
    gravity.ResetFields();
    air.ClearFlow();
    air.ResetHeat();

    stickman1.spawned = false;
    stickman2.spawned = false;
    fighters.fill({});
    fighterCount = 0;
    for (auto& channel : portalStore)
        channel.fill({});
    wireless.fill({});
    empFlash = 0;
    signs.clear();

    // The wall map was wiped above, so a solid edge needs its ring of walls built again.
    SetEdgeMode(edgeMode);
}

int Simulation::ElementIdByName(std::string_view name) const {
    return name.empty() ? -1 : FirstEnabledElementNamed(name);
}

int Simulation::FirstEnabledElementNamed(std::string_view name) const {
    const std::string wanted = ToLower(name);
    // Starts past NONE, and the lowest matching id wins.
    for (int id = 1; id < PT_NUM; ++id) {
        const Element& element = elements[id];
        if (element.Enabled && ToLower(element.Name) == wanted)
            return id;
    }
    return -1;
}
