/*
 * Lets a plant grow by converting water, climb wood as vine, and breathe in smoke or PT_CO2 to
 * give out oxygen later. UpdateFunc handles the neighbours first, then the breath, then the heat
 * record that GraphicsFunc reads.
 */
#include "simulation/elements/solids/Solids.h"

#include "simulation/elements/common/Burning.h"
#include "simulation/elements/common/Shading.h"

#include <algorithm>

namespace {

void ClimbWood(const UpdateContext& self, const Neighbour& wood) {
    // Only a plant whose `tmp` is GrownFromVine climbs.
    if (!self.emptyNeighbours || !rng::OneIn(4) || self.part.tmp != Element_PLNT::GrownFromVine)
        return;
    // The target lies within one cell of the wood, so vines hug it: wood at (1, 0) allows offsets
    // from (0, -1) to (2, 1). An occupied target yields no vine.
    const int dx = wood.dx + rng::Between(-1, 1);
    const int dy = wood.dy + rng::Between(-1, 1);
    if (Particle* vine = self.EntryAt(dx, dy) ? nullptr : self.CreateAt(dx, dy, PT_VINE))
        vine->temp = self.part.temp;
}

void BreatheOut(const UpdateContext& self) {
    self.ForEachOffset<1>([&](int dx, int dy) {
        if (!self.EntryAt(dx, dy))
            self.CreateAt(dx, dy, PT_O2);
    });
    // Cleared at once so that one breath cannot be given out twice.
    self.part.life = 0;
}

} // namespace

Element_PLNT::Element_PLNT() : Element(FixedSolid()) {
    Identifier = "DEFAULT_PT_PLNT";
    Name = "PLNT";
    Description = "Plant, drinks water and grows.";
    Colour = 0x0CAC00;
    Properties |= PROP_NEUTPENETRATE | PROP_LIFE_DEC;
    AirLoss = 0.95f;
    Flammable = 20;
    Hardness = 10;
    HeatConduct = 65;
    HighTemperature = 573.0f;
    HighTemperatureTransition = PT_FIRE;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

// `life` counts down from breathing in to breathing out, and `tmp2` is the greatest heat so far.
int Element_PLNT::UpdateFunc(UpdateContext& self) {
    self.ForEachNeighbour<1>([&](Neighbour other) {
        switch (other.type) {
        case PT_WATR:
            if (rng::OneIn(50))
                self.Replace(other, PT_PLNT);
            break;
        case PT_LAVA:
            if (rng::OneIn(50))
                FlashIntoFire(self.sim, self);
            break;
        case PT_SMKE:
        case PT_CO2:
            if (rng::OneIn(50)) {
                self.sim.PartKill(other.index);
                // Breathing in again restarts the countdown and so delays the oxygen.
                self.part.life = rng::Between(60, 119);
            }
            break;
        case PT_WOOD: ClimbWood(self, other); break;
        }
    });
    // Tested at 2 because 0 is the resting state of a plant that holds no breath.
    if (self.part.life == 2)
        BreatheOut(self);
    if (self.part.temp > WiltsAbove)
        RememberHeat(self.part.tmp2, self.part.temp);
    return 0;
}

LookHolds Element_PLNT::GraphicsFunc(const GraphicsContext& self, Look& look) {
    // Past heat counts too, so a plant that was once scorched never shows the frost tint.
    const float hottest = std::max(self.part.temp, float(self.part.tmp2));
    // At 400 the heat is 100 and the tints are 20, -50 and 20. From 273 to 300 there is no tint.
    if (const float heat = hottest - 300; heat > 0)
        Tint(look, UpTo(58, heat * 0.2f), -UpTo(102, heat * 0.5f), UpTo(70, heat * 0.2f));
    else if (const float frost = 273 - hottest; frost > 0)
        Tint(look, 0, UpTo(255, frost * 0.25f), UpTo(255, frost * 2 / 3));
    return LookHolds::ForParticle;
}
