// Changes of element by heat and by pressure. Each may remove the particle.
#pragma once

#include "simulation/Simulation.h"

/// For a particle beyond a temperature threshold whose target is `transition`; `felt` is the
/// temperature that was compared with it. Tells whether the particle changed.
bool ChangeByHeat(Simulation& sim, PlacedParticle self, int transition, float felt);
bool ChangeByCold(Simulation& sim, PlacedParticle self, int transition);

/// For a particle beyond a pressure threshold; `strain` is the pressure, or what gravity amounts
/// to.
void ChangeByStrain(Simulation& sim, PlacedParticle self, int transition, float strain);

/// Turns an explosive under pressure into fire.
void Detonate(Simulation& sim, PlacedParticle self);

/// Lava's `life` follows its temperature, and molten thermite and plutonium stay hot for a while.
void TendLava(Particle& lava);
