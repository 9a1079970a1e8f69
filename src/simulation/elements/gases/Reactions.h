// What the elemental gases share: catching fire, and fusing from hydrogen up to broken metal.
#pragma once

#include "simulation/elements/Kit.h"

/// The temperature of a flame that burns both hydrogen and oxygen.
inline constexpr float OxyhydrogenKelvin = 3473.0f;

/// A `Gas` that the air carries off at once: Advection 2, AirDrag 0, Diffusion 3, Hardness 0,
/// HeatConduct 70.
Element ThinGas();

/// Plasma lights a gas, unless it was made by fusion.
bool IsIgnitingPlasma(const Neighbour& other);

/// Makes the gas a flame that carries `mark`.
void BurnGas(const UpdateContext& self, int mark);

/// Puts a new particle on a random cell of the 3 x 3 square; null when none was made.
Particle* ReleaseFusionProduct(const UpdateContext& self, int type, float kelvin);
void ReleaseFusionPlasma(const UpdateContext& self, float kelvin);

/// A fusion whose products are as hot as the gas was.
struct LightFusion {
    int product;
    int electronOdds; ///< one in this many releases an electron
    int spectrum;     ///< of the photon
    float leastHeat;  ///< kelvin gained
    float pressure;   ///< gained
};
void Fuse(const UpdateContext& self, const LightFusion& fusion);
