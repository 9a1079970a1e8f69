/*
 * Grows quartz crystals from a store of salt water and breaks the quartz under sudden pressure. An
 * update tests for breaking, then soaks up neighbouring salt water as growth budget in `ctype`,
 * and then spends that budget on new crystals or evens it out with quartz nearby. `tmp` passes
 * from parent to crystal and sets the shade that is drawn.
 */
#include "simulation/elements/solids/Solids.h"

#include "simulation/elements/common/Breaking.h"
#include "simulation/elements/common/Shading.h"
#include "simulation/elements/common/Sharing.h"

namespace {

/// In place of the budget in `ctype`, which counts the crystals that quartz may still grow.
constexpr int Barren = -1;

bool GrowCrystal(const UpdateContext& self, int dx, int dy) {
    Particle* crystal = self.EntryAt(dx, dy) ? nullptr : self.CreateAt(dx, dy, PT_QRTZ);
    if (!crystal)
        return false;
    // GraphicsFunc takes the shade from `tmp`, so a crystal looks like its parent.
    crystal->tmp = self.part.tmp;
    --self.part.ctype;
    // Half of the crystals can never grow. Otherwise, a parent that has just spent its last unit
    // turns barren once in 15 times.
    if (!rng::OneIn(2))
        crystal->ctype = Barren;
    else if (!self.part.ctype && rng::OneIn(15))
        self.part.ctype = Barren;
    return true;
}

/// Grows at most one crystal, and stops as soon as it has shared its budget with another.
void SpendGrowthBudget(const UpdateContext& self) {
    bool grown = false;
    for (int attempt = 0; attempt < 9; ++attempt) {
        // One draw gives both places. For 100, `row` is 12, so budget is shared at (-2, 0) and a
        // crystal is tried at (0, -1).
        const int column = rng::Below(1023);
        const int row = column >> 3;
        const int dx = column % 5 - 2;
        const int dy = row % 5 - 2;
        if (!dx && !dy)
            continue;
        grown = grown || GrowCrystal(self, column % 3 - 1, row % 3 - 1);
        const auto other = self.NeighbourAt(dx, dy);
        if (other && other->type == PT_QRTZ && other->part.ctype >= 0 &&
            EvenOut(self.part.ctype, other->part.ctype))
            return;
    }
}

} // namespace

Element_QRTZ::Element_QRTZ() : Element(FixedSolid()) {
    Identifier = "DEFAULT_PT_QRTZ";
    Name = "QRTZ";
    Description = "Quartz, breakable mineral. Conducts but becomes brittle at lower temperatures.";
    Colour = 0xAADDDD;
    Properties |= PROP_HOT_GLOW | PROP_LIFE_DEC;
    Hardness = 0;
    HeatConduct = 3;
    HighTemperature = 2573.15f;
    HighTemperatureTransition = PT_LAVA;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_QRTZ::UpdateFunc(UpdateContext& self) {
    // Gives 5 at 300 K but only 0.5 at 30 K, so cold quartz has the lower limit.
    const float toughness = Rounded(0.05f * Rounded(self.part.temp * 0.33333334f));
    if (self.part.type == PT_QRTZ && FeelsPressureJump(self, toughness))
        self.Become(PT_PQRT);
    // Must come before the salt water is counted, since adding one to -1 would make the quartz
    // fertile again.
    if (self.part.ctype == Barren)
        return 0;

    self.ForEachNeighbour<1>([&](Neighbour other) {
        if (other.type == PT_SLTW && rng::OneIn(500)) {
            self.sim.PartKill(other.index);
            ++self.part.ctype;
        }
    });
    if (self.part.ctype > 0)
        SpendGrowthBudget(self);
    return 0;
}

LookHolds Element_QRTZ::GraphicsFunc(const GraphicsContext& self, Look& look) {
    // A `tmp` of 5 leaves the colour alone; 0 darkens each channel by 80 and 10 brightens it by
    // 80.
    const int shade = (self.part.tmp - 5) * 16;
    Tint(look, shade, shade, shade);
    return LookHolds::ForParticle;
}
