// What every element is written with: the contexts, chance, and the bases that a definition starts
// from. Each base is enabled, listed in its menu, and at room temperature, with no transitions.
#pragma once

#include "simulation/UpdateContext.h"
#include "util/Random.h"

/// What a rule writes to once it has changed a particle's type: the particle, when the change let
/// it live, or else a scratch record that nobody reads. The rule makes its draws either way, so
/// that every later draw of the frame keeps its place whether or not the new element is enabled.
class Survivor {
public:
    Survivor(bool lives, Particle& changed) : target(lives ? changed : scratch) {}
    Survivor(const Survivor&) = delete;
    Survivor& operator=(const Survivor&) = delete;

    Particle& operator*() const { return target; }
    Particle* operator->() const { return &target; }

private:
    Particle scratch{};
    Particle& target;
};

/// The kinds of matter that can be carried off or sped up.
inline constexpr int LooseMatter = TYPE_PART | TYPE_LIQUID | TYPE_GAS | TYPE_ENERGY;

/// Never moves: AirLoss 0.9, Loss 0, Hardness 1, Weight 100, HeatConduct 251, ST_SOLID, TYPE_SOLID.
Element FixedSolid(MenuSectionId section = SC_SOLIDS);

/// A `FixedSolid` that carries sparks: Meltable 1, PROP_CONDUCTS and PROP_LIFE_DEC.
Element FixedConductor(MenuSectionId section = SC_ELEC);

/// Blows about like dust: Advection 0.7, AirDrag 0.02, AirLoss 0.96, Loss 0.8, Gravity 0.1,
/// FALL_RIDUVA, Hardness 30, Weight 85, HeatConduct 70, ST_SOLID, TYPE_PART.
Element LightRiduva(MenuSectionId section = SC_RIDUVAS);

/// Drops like sand: Advection 0.4, AirDrag 0.04, AirLoss 0.94, Loss 0.95, Collision -0.1,
/// Gravity 0.3, FALL_RIDUVA, Hardness 1, Weight 90, HeatConduct 150, ST_SOLID, TYPE_PART.
Element HeavyRiduva(MenuSectionId section = SC_RIDUVAS);

/// Flows like water: Advection 0.6, AirDrag 0.01, AirLoss 0.98, Loss 0.95, Gravity 0.1,
/// FALL_LIQUID, Hardness 20, Weight 30, HeatConduct 29, ST_LIQUID, TYPE_LIQUID.
Element Liquid(MenuSectionId section = SC_LIQUID);

/// Drifts: Advection 1, AirDrag 0.01, AirLoss 0.99, Loss 0.3, Collision -0.1, Diffusion 0.75,
/// Hardness 1, Weight 1, HeatConduct 42, ST_GAS, TYPE_GAS.
Element Gas(MenuSectionId section = SC_GAS);

/// Rises and burns out: Advection 0.9, AirDrag 0.04, AirLoss 0.97, Loss 0.2, Gravity -0.1,
/// HotAir 0.001, Hardness 1, Weight 2, HeatConduct 88, ST_GAS, TYPE_GAS, PROP_LIFE_DEC and
/// PROP_LIFE_KILL.
Element Flame(MenuSectionId section = SC_EXPLOSIVE);

/// Flies straight: AirLoss 1, Loss 1, Collision -0.99, Hardness 0, Weight -1, HeatConduct 251,
/// ST_GAS, TYPE_ENERGY, PROP_LIFE_DEC and PROP_LIFE_KILL_DEC.
Element EnergyParticle(MenuSectionId section = SC_NUCLEAR);
