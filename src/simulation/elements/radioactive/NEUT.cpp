/*
 * Lets a neutron change the matter it passes through. UpdateFunc reads the pressure once and hands
 * the neighbours, its own cell included, to Irradiate, which rolls a chance that depends on their
 * type. Plutonium and deuterium have their own routines, which raise the pressure and release more
 * neutrons, so reactions can feed one another. Irradiate returns true only for titanium, one time
 * in twenty, and that kills the neutron.
 */
#include "simulation/elements/radioactive/Radioactive.h"

#include "simulation/elements/common/Scatter.h"
#include "simulation/elements/explosives/Explosives.h"

#include <algorithm>

namespace {

void SplitPlutonium(UpdateContext& self, const Neighbour& plutonium) {
    Particle& product = plutonium.part;
    // Two grains in three are meant to become neutrons; of the rest, one in three goes to uranium
    // and two in three to lava, or 1/9 and 2/9 overall.
    if (!rng::OneIn(3)) {
        if (self.Replace(plutonium, PT_NEUT)) {
            // The new neutron keeps a quarter of its own velocity and adds that of the neutron
            // that struck it.
            product.vx = 0.25f * product.vx + self.part.vx;
            product.vy = 0.25f * product.vy + self.part.vy;
        }
    } else {
        // Where the product cannot be made, the grain stays, and is heated all the same.
        self.Replace(plutonium, rng::OneIn(3) ? PT_URAN : PT_LAVA);
        product.temp = MAX_TEMP;
        // Tests the type that resulted, not the one drawn, so that uranium or a grain that stayed
        // does not get the lava fields.
        if (product.type == PT_LAVA) {
            product.tmp = 100;
            product.ctype = PT_PLUT;
        }
    }
    self.Pressure() += 10.0f;
    Element_FIRE::UpdateFunc(self);
}

void BurstDeuterium(Simulation& sim, const Neighbour& deuterium) {
    const int amount = deuterium.part.life;
    // The multiplication is done in long long, since an int would overflow for a life above
    // 4294967.
    const float kelvin = ClampTemperature(deuterium.part.temp + float(amount * 500LL));
    // A life of 0 still releases one neutron, 6000 releases 120, and 17000 or more is held at 340.
    for (int left = std::clamp(amount / 50, 1, 340); left > 0; --left) {
        if (Particle* neutron = ForceParticle(sim, deuterium.x, deuterium.y, PT_NEUT))
            neutron->temp = kelvin;
        // Added once per round even when no neutron could be made, so a crowded burst still raises
        // the full pressure.
        sim.PressureAt(deuterium.x, deuterium.y) += 6.0f;
    }
    sim.PartKill(deuterium.index);
}

void Moderate(Particle& neutron) {
    neutron.vx *= 0.995f;
    neutron.vy *= 0.995f;
}

/// Tells whether the neighbour absorbs the neutron.
bool Irradiate(UpdateContext& self, const Neighbour& other, long long pressure) {
    const auto transmute = [&](int chances, int outOf, int type) {
        if (rng::Below(outOf) < chances)
            self.sim.PartChangeType(other, type);
    };

    switch (other.type) {
    // Water is slowed like ice and snow, whether or not it was just distilled.
    case PT_WATR: transmute(3, 20, PT_DSTW); [[fallthrough]];
    case PT_ICEI:
    case PT_SNOW: Moderate(self.part); break;
    case PT_DUST: transmute(1, 20, PT_FWRK); break;
    case PT_OIL:
    case PT_DESL: transmute(3, 200, PT_GAS); break;
    case PT_GUNP: transmute(3, 200, PT_DUST); break;
    case PT_NITR: transmute(3, 200, PT_DESL); break;
    case PT_PLEX: transmute(3, 200, PT_GOO); break;
    case PT_DYST: transmute(3, 200, PT_YEST); break;
    case PT_YEST: self.sim.PartChangeType(other, PT_DYST); break;
    case PT_PLNT:
    case PT_COAL:
    case PT_ACID:
        if (rng::OneIn(20))
            self.Replace(other, other.type == PT_ACID ? PT_ISOZ : PT_WOOD);
        break;
    case PT_PLUT:
        // The chance in 1000 is the pressure plus 3: 3 at zero pressure, 23 at 20, and none at -3
        // or below.
        if (rng::Below(1000) < pressure + 3)
            SplitPlutonium(self, other);
        break;
    case PT_DEUT:
        // Stored life adds to the odds: a life of 6000 at pressure 10 gives 60 + 10 + 4, or 74 in
        // 1000.
        if (rng::Below(1000) < other.part.life / 100 + pressure + 4)
            BurstDeuterium(self.sim, other);
        break;
    case PT_FWRK:
        if (rng::OneIn(20))
            other.part.ctype = PT_DUST;
        break;
    case PT_EXOT:
        if (rng::OneIn(20))
            other.part.life = Element_EXOT::Charged;
        break;
    case PT_TTAN: return rng::OneIn(20);
    }
    return false;
}

} // namespace

Element_NEUT::Element_NEUT() : Element(EnergyParticle()) {
    Identifier = "DEFAULT_PT_NEUT";
    Name = "NEUT";
    Description = "Neutrons. Interact with matter in odd ways.";
    Colour = 0x20E0FF;
    Diffusion = 0.01f;
    HotAir = 0.002f;
    Temperature = 299.15f;
    HeatConduct = 60;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_NEUT::UpdateFunc(UpdateContext& self) {
    // Taken before the loop, so the pressure released by one split does not raise the odds for the
    // remaining neighbours of this update.
    const int pressure = ToInt(self.Pressure());
    const bool isAbsorbed = self.AnyNeighbour<1, Layer::Ordinary, Centre::Included>(
        [&](Neighbour other) { return Irradiate(self, other, pressure); });
    return isAbsorbed ? self.Die() : 0;
}

// The look reads nothing from the particle, which is why it can hold for the whole element.
LookHolds Element_NEUT::GraphicsFunc(const GraphicsContext&, Look& look) {
    look.fire = {10, 80, 120, 120};
    look.pixelMode |= FIRE_ADD;
    return LookHolds::ForElement;
}
