// How energy particles are bent and thrown back at surfaces.
#pragma once

#include "simulation/Simulation.h"

enum class Refraction { Bent, Reflected, Lost };

/// Turns a photon that is about to enter or leave glass, and splits white light into its colours.
/// The caller removes a photon that is lost.
Refraction Refract(Simulation& sim, Particle& photon, bool entersGlass);

/// Throws back an energy particle that `obstacle` stopped. False when it is absorbed instead: the
/// caller removes it.
bool Reflect(Simulation& sim, Particle& part, MapEntry obstacle);
