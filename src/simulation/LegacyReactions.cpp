// The few reactions that stand in for changes of state while heat is not simulated.
#include "simulation/UpdateContext.h"
#include "util/Random.h"

namespace {

bool IsFreshWater(int type) {
    return IsOneOf(type, PT_WATR, PT_DSTW);
}

// Each water or ice cell within two cells rolls once a frame, at one in a thousand, so vapour amid
// much water condenses sooner than vapour that touches little.
void Condense(UpdateContext& self) {
    self.ForEachNeighbour<2>([&](Neighbour other) {
        if (IsOneOf(other.type, PT_WATR, PT_DSTW, PT_SLTW) && rng::OneIn(1000)) {
            self.Become(PT_WATR);
            self.sim.PartChangeType(other, PT_WATR);
        } else if (IsOneOf(other.type, PT_ICEI, PT_SNOW) && rng::OneIn(1000)) {
            self.Become(PT_WATR);
            // The second roll comes only after the first has hit, so one ice neighbour melts about
            // once in a million tries.
            if (rng::OneIn(1000))
                self.sim.PartChangeType(other, PT_WATR);
        }
    });
    // Needs no neighbour, and comes after the loop so that high pressure has the last word over
    // plain water.
    if (self.Pressure() > 4.0f)
        self.Become(PT_DSTW);
}

void Boil(UpdateContext& self, bool isSalty) {
    self.ForEachNeighbour<2>([&](Neighbour other) {
        // Salt water leaves salt one time in four and otherwise turns to vapour. Fresh water skips
        // that roll.
        if (IsOneOf(other.type, PT_FIRE, PT_LAVA) && rng::OneIn(10))
            self.Become(isSalty && rng::OneIn(4) ? PT_SALT : PT_WTRV);
    });
}

void FreezeWater(UpdateContext& self, bool isSnow) {
    self.ForEachNeighbour<2>([&](Neighbour other) {
        // Salt water is left out, so it neither freezes here nor melts snow.
        if (!IsFreshWater(other.type))
            return;
        if (rng::OneIn(1000)) {
            self.Become(PT_ICEI);
            self.sim.PartChangeType(other, PT_ICEI);
        }
        if (isSnow && rng::Below(1000) < 15)
            self.Become(PT_WATR);
    });
}

} // namespace

int Element::UpdateLegacyReactions(UpdateContext& self) {
    switch (const int type = self.part.type) {
    case PT_WTRV: Condense(self); break;
    case PT_WATR:
    case PT_DSTW:
    case PT_SLTW: Boil(self, type == PT_SLTW); break;
    case PT_ICEI:
    case PT_SNOW: FreezeWater(self, type == PT_SNOW); break;
    case PT_OIL:
        // Oil turns below -6 and gas turns back above 6. Between the two each keeps its state, so
        // small swings in pressure cause no flicker.
        if (self.Pressure() < -6.0f)
            self.Become(PT_GAS);
        break;
    case PT_GAS:
        if (self.Pressure() > 6.0f)
            self.Become(PT_OIL);
        break;
    case PT_DESL:
        // The flame's life is set only if the change to fire took place.
        if (self.Pressure() > 12.0f && self.Become(PT_FIRE))
            self.part.life = FreshFlameLife();
        break;
    }
    return 0;
}
