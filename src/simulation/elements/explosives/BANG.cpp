/*
 * Moves TNT through the stages in `tmp`. Heat or a detonator lights one piece, which floods its
 * charge with the primed stage, and each piece then takes one turn to reach bursting and the next
 * to burst, so the charge goes up almost as one.
 */
#include "simulation/elements/explosives/Explosives.h"

#include "simulation/FieldDescriptor.h"
#include "simulation/elements/common/Scatter.h"

namespace {

/// The values of `tmp`. Any other bursts too.
enum TntStage : int { TntIdle, TntLit, TntPrimed, TntBursting };

void PrimeWholeCharge(const UpdateContext& self) {
    static const FieldDescriptor& stage = *FindField(Particle::DescribeFields(), "tmp");
    // Flooding starts from whatever the map shows in this cell, so it is skipped when another
    // particle lies on top; this piece is primed either way.
    if (self.EntryAt(0, 0).Holds(self.index))
        self.sim.FloodProperty(self.x, self.y, stage, TntPrimed);
    self.part.tmp = TntPrimed;
}

void BurstCharge(const UpdateContext& self) {
    Particle& part = self.part;
    const float celsius = Rounded(part.temp - ZeroCelsius);
    self.Pressure() += 0.5f;
    part.tmp = TntIdle;

    // About 33% of pieces leave fire or smoke in equal shares, 62% vanish and 4% become an ember.
    if (rng::OneIn(3)) {
        const int remains = rng::OneIn(2) ? PT_FIRE : PT_SMKE;
        const Survivor made(self.Replace(self, remains), part);
        if (remains == PT_SMKE)
            made->life = rng::Between(500, 549);
        // Works out at the old temperature plus about 2226: a piece at 673.15 K leaves remains at
        // 2899 K.
        made->temp = ClampTemperature(celsius + 2499.0f);
    } else if (!rng::OneIn(15)) {
        self.Die();
    } else {
        const Survivor ember(self.Replace(self, PT_EMBR), part);
        ThrowEmber(*ember, 50, ClampTemperature(celsius + 3333.0f), 10);
    }
}

} // namespace

Element_BANG::Element_BANG() : Element(SolidCharge()) {
    Identifier = "DEFAULT_PT_BANG";
    Name = "TNT";
    Description = "TNT, explodes all at once.";
    Colour = 0xC05050;
    Update = &UpdateFunc;
}

int Element_BANG::UpdateFunc(UpdateContext& self) {
    switch (self.part.tmp) {
    case TntIdle:
        if (self.part.temp >= 673.0f ||
            self.AnyNeighbour<1>([](Neighbour other) { return IsDetonator(other.type); }))
            self.part.tmp = TntLit;
        return 0;
    case TntLit: PrimeWholeCharge(self); return 0;
    case TntPrimed: self.part.tmp = TntBursting; return 0;
    default: BurstCharge(self); return 1;
    }
}
