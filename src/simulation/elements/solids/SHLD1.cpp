/*
 * Defines the first shield level and the steps that all four levels share: the common properties,
 * promotion, growth around a spark and shedding. `life` is the clock between them, as a spark acts
 * only on a shield whose `life` is 0.
 */
#include "simulation/elements/solids/Solids.h"

Element_SHLD1::Element_SHLD1() : Element(Shield(7.0f)) {
    Identifier = "DEFAULT_PT_SHLD1";
    Name = "SHLD";
    Description = "Shield, spark it to grow.";
    Colour = 0xAAAAAA;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Update = &UpdateFunc;
}

Element Element_SHLD1::Shield(float breakingPressure) {
    Element shield = FixedSolid(SC_QUORVEL2);
    shield.MenuVisible = 0;
    shield.AirLoss = 1;
    shield.HeatConduct = 0;
    shield.Properties |= PROP_LIFE_DEC;
    shield.HighPressure = breakingPressure;
    shield.HighPressureTransition = PT_NONE;
    return shield;
}

// The cool-down starts only if the change of type succeeds.
void Element_SHLD1::Promote(Simulation& sim, const PlacedParticle& shield, int level) {
    if (sim.PartChangeType(shield, level))
        shield.part.life = CoolDown;
}

void Element_SHLD1::Enclose(UpdateContext& self, const Neighbour& spark, int life) {
    // Offsets count from the spark, not from this shield: a spark at (1, 0) gives cells from 0 to
    // 2 across.
    self.ForEachOffset<1, Centre::Included>([&](int dx, int dy) {
        if (self.EntryAt(spark.dx + dx, spark.dy + dy))
            return;
        if (Particle* grown = self.CreateAt(spark.dx + dx, spark.dy + dy, PT_SHLD1))
            grown->life = life;
    });
}

void Element_SHLD1::Shed(UpdateContext& self, int dx, int dy) {
    if (Particle* grown = self.CreateAt(dx, dy, PT_SHLD1)) {
        grown->life = CoolDown;
        self.Become(PT_SHLD2);
    }
}

int Element_SHLD1::UpdateFunc(UpdateContext& self) {
    self.ForEachNeighbour<1>([&](Neighbour other) {
        if (other.type == PT_SPRK && self.part.life == 0) {
            // Promotes in 11 of 40 cases. The cool-down then makes this shield ignore further
            // sparks.
            if (rng::Below(40) < 11)
                Promote(self.sim, self, PT_SHLD2);
            // With a `life` of 0, the new shield can answer a spark without waiting.
            Enclose(self, other, 0);
        } else if (other.type == PT_SHLD3 && rng::Below(5) < 2) {
            // Needs no spark and ignores `life`.
            Promote(self.sim, self, PT_SHLD2);
        }
    });
    return 0;
}
