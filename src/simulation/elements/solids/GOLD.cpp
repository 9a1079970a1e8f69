/*
 * Heals rusted metal, picks up sparks from four cells away and absorbs neutrons, in that order on
 * each update.
 */
#include "simulation/elements/solids/Solids.h"

namespace {

// The half-width of the box that RestoreIron samples, and the exact distance at which
// SeesDistantSpark looks.
constexpr int GoldReach = 4;

void RestoreIron(const UpdateContext& self) {
    // Eight random tries replace a scan of the whole box, so healing is gradual.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int dx = rng::Between(-GoldReach, GoldReach);
        const int dy = rng::Between(-GoldReach, GoldReach);
        // Keeps only offsets along the gold's own row or column: (3, 0) passes, while (0, 0) and
        // (2, 3) are skipped.
        if ((dx == 0) == (dy == 0))
            continue;
        const auto other = self.NeighbourAt(dx, dy);
        // Requiring a non-zero `tmp` leaves unrusted PT_BMTL as it is.
        if (other && other->type == PT_BMTL && other->part.tmp) {
            other->part.tmp = 0;
            self.sim.PartChangeType(*other, PT_IRON);
        }
    }
}

bool SeesDistantSpark(const UpdateContext& self) {
    const auto sparkAt = [&](int dx, int dy) {
        const auto other = self.NeighbourAt(dx, dy);
        // The upper bound leaves out a spark still at its starting SparkLife, so it is seen only
        // once it has begun to count down.
        return other && other->type == PT_SPRK && other->part.life > 0 &&
               other->part.life < SparkLife;
    };
    return sparkAt(-GoldReach, 0) || sparkAt(GoldReach, 0) || sparkAt(0, -GoldReach) ||
           sparkAt(0, GoldReach);
}

} // namespace

Element_GOLD::Element_GOLD() : Element(FixedConductor(SC_SOLIDS)) {
    Identifier = "DEFAULT_PT_GOLD";
    Name = "GOLD";
    Description = "Corrosion resistant metal, will reverse corrosion of iron.";
    Colour = 0xDCAD2C;
    Properties |= PROP_NEUTPASS | PROP_HOT_GLOW;
    Hardness = 0;
    HighTemperature = 1337.0f;
    HighTemperatureTransition = PT_LAVA;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_GOLD::UpdateFunc(UpdateContext& self) {
    RestoreIron(self);
    if (!self.part.life && SeesDistantSpark(self)) {
        // The map is not told, so for the rest of this frame the others still see gold here.
        self.part.type = PT_SPRK;
        self.part.life = SparkLife;
        self.part.ctype = PT_GOLD;
    }
    const MapEntry radiation = self.EntryAt<Layer::Energy>(0, 0);
    // The neutron shares this cell in the energy layer, and each update has a 1 in 7 chance of
    // removing it.
    if (radiation.Type() == PT_NEUT && rng::OneIn(7))
        self.sim.PartKill(radiation.Index());
    return 0;
}

LookHolds Element_GOLD::GraphicsFunc(const GraphicsContext& /*self*/, Look& look) {
    for (int* channel : {&look.colour.R, &look.colour.G, &look.colour.B})
        *channel += rng::Between(-5, 4);
    return LookHolds::ForParticle;
}
