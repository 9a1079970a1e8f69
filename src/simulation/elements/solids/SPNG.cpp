/*
 * Moves water in and out of a sponge, with `life` as the store. An update first soaks up or drips,
 * then shares water with other sponge, and last loses water to flames or heat as steam. The order
 * matters, since the fire and steam steps work on what is left after sharing.
 */
#include "simulation/elements/solids/Solids.h"

#include "simulation/elements/common/Sharing.h"
#include "simulation/elements/common/Soaking.h"

#include <algorithm>

namespace {

/// The most water that a sponge's `life` holds.
constexpr int SpongeCapacity = 50;
constexpr float SpongeSteamsAt = 374.0f;

void SoakOrDrip(const UpdateContext& self) {
    int& water = self.part.life;
    // Strong suction counts as squeezing too.
    const bool isSqueezed = self.Pressure() > 3.0f || self.Pressure() < -3.0f;
    if (water < SpongeCapacity && !isSqueezed && self.part.temp <= SpongeSteamsAt) {
        // Rises with the store, from 0 when dry to 9800 at 49 units, and stays fixed for the whole
        // walk.
        const int reluctance = 200 * water;
        self.ForEachNeighbour<1>([&](Neighbour other) {
            // Checked again for each neighbour, because the store may fill up during the walk.
            if (water < SpongeCapacity && SoakUp(self.sim, other, reluctance))
                ++water;
        });
        return;
    }
    // Reached when the sponge is full, squeezed or too hot, so a full sponge drips even at rest.
    self.ForEachOffset<1>([&](int dx, int dy) {
        if (water > 0 && !self.EntryAt(dx, dy) && self.CreateAt(dx, dy, PT_WATR))
            --water;
    });
}

/// Gives the number of flames.
int DampenFlames(const UpdateContext& self) {
    int flames = 0;
    self.ForEachNeighbour<1>([&](Neighbour other) {
        if (other.type != PT_FIRE)
            return;
        ++flames;
        // A flame with a `life` of 120 loses 2 and one with 30 loses 1; at 2 or below it is left
        // alone.
        if (other.part.life > 2)
            other.part.life -= std::max(other.part.life / 60, 1);
    });
    return flames;
}

/// At least `leastLoss` units of water are lost, even where the steam finds no room.
void SteamOff(const UpdateContext& self, int leastLoss) {
    int& water = self.part.life;
    // With 10 units and a least loss of 3, at most 7 may stay. If two units steam off, 8 is cut to
    // 7; if five do, 5 stays.
    const int mostLeft = std::max(water - leastLoss, 0);
    self.ForEachOffset<1>([&](int dx, int dy) {
        if (water <= 0 || self.EntryAt(dx, dy))
            return;
        if (Particle* steam = self.CreateAt(dx, dy, PT_WTRV)) {
            // The steam takes the temperature from before the sponge cools, so each later puff is
            // 20 degrees cooler.
            steam->temp = self.part.temp;
            self.part.temp -= 20;
            --water;
        }
    });
    water = std::min(water, mostLeft);
}

} // namespace

Element_SPNG::Element_SPNG() : Element(FixedSolid()) {
    Identifier = "DEFAULT_PT_SPNG";
    Name = "SPNG";
    Description = "Sponge, absorbs water. Is not a moving solid.";
    Colour = 0xFFBE30;
    AirLoss = 0;
    Flammable = 20;
    Hardness = 30;
    HighTemperature = 2730.0f;
    HighTemperatureTransition = PT_FIRE;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_SPNG::UpdateFunc(UpdateContext& self) {
    SoakOrDrip(self);
    // Up to nine tries, ending at the first that shares water.
    for (int attempt = 0; attempt < 9; ++attempt) {
        if (ShareWithRandomNeighbour(self, PT_SPNG, &Particle::life))
            break;
    }

    int& water = self.part.life;
    if (water < 1)
        return 0;
    if (const int flames = DampenFlames(self)) {
        // Flames cost a third of the water before any steam forms: 10 units become 7. Three or
        // fewer are spared this.
        if (water > 3)
            water -= water / 3;
        SteamOff(self, std::max(flames / 2, 1));
    } else if (self.part.temp >= SpongeSteamsAt) {
        SteamOff(self, 0);
    }
    return 0;
}

LookHolds Element_SPNG::GraphicsFunc(const GraphicsContext& self, Look& look) {
    // Ten units take 150 from each channel. The plain colour 0xFFBE30 then gives 105, 50 and 20,
    // the last two held by their floors.
    const int damp = 15 * self.part.life;
    look.colour = {std::max(look.colour.R - damp, 50), std::max(look.colour.G - damp, 50),
                   std::max(look.colour.B - damp, 20)};
    return LookHolds::ForParticle;
}
