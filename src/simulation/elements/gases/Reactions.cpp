/*
 * Supplies the steps that gases share when they burn or fuse. `Fuse` turns the gas into its
 * product, then releases a neutron, sometimes an electron, a photon and some plasma near it, and
 * last raises its heat and the pressure. The plasma it releases is marked as made by fusion, and
 * `IsIgnitingPlasma` turns down plasma with that mark.
 */
#include "simulation/elements/gases/Reactions.h"

#include "simulation/elements/common/Burning.h"
#include "simulation/elements/common/Scatter.h"

Element ThinGas() {
    Element element = Gas();
    element.Advection = 2;
    element.AirDrag = 0;
    element.Diffusion = 3;
    element.Hardness = 0;
    element.HeatConduct = 70;
    return element;
}

bool IsIgnitingPlasma(const Neighbour& other) {
    return other.type == PT_PLSM && !(other.part.tmp & MadeByFusion);
}

void BurnGas(const UpdateContext& self, int mark) {
    const Survivor fire(self.Replace(self, PT_FIRE), self.part);
    fire->temp += float(rng::Below(100));
    fire->tmp |= mark;
}

Particle* ReleaseFusionProduct(const UpdateContext& self, int type, float kelvin) {
    const ui::Point offset = RandomAdjacentOffset();
    Particle* product = ForceParticle(self.sim, self.x + offset.X, self.y + offset.Y, type);
    if (product)
        product->temp = kelvin;
    return product;
}

void ReleaseFusionPlasma(const UpdateContext& self, float kelvin) {
    if (Particle* plasma = ReleaseFusionProduct(self, PT_PLSM, kelvin))
        plasma->tmp |= MadeByFusion;
}

void Fuse(const UpdateContext& self, const LightFusion& fusion) {
    // Read before the gas is replaced, so that the products and the final sum start from the gas's
    // own temperature.
    const float kelvin = self.part.temp;
    self.Replace(self, fusion.product);

    ReleaseFusionProduct(self, PT_NEUT, kelvin);
    if (rng::OneIn(fusion.electronOdds))
        ReleaseFusionProduct(self, PT_ELEC, kelvin);
    if (Particle* photon = ReleaseFusionProduct(self, PT_PHOT, kelvin))
        photon->ctype = fusion.spectrum;
    ReleaseFusionPlasma(self, kelvin);

    // A gas at 5000 with a `leastHeat` of 750 ends at 5750 or more, but below 6250.
    self.part.temp = kelvin + fusion.leastHeat + float(rng::Below(500));
    self.Pressure() += fusion.pressure;
}
