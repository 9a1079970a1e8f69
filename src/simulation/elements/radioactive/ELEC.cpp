/*
 * Makes an electron act on what lies within two cells of it. UpdateFunc feeds the neighbours to
 * Bombard until one returns true, which ends the turn. Conductors, glass and deuterium cost the
 * electron its life, while watery liquids are split and leave it alive. Other reactions return
 * false, so the search goes on to the next neighbour.
 */
#include "simulation/elements/radioactive/Radioactive.h"

#include "simulation/elements/common/Scatter.h"

namespace {

void ShowerGlassWithEmbers(const UpdateContext& self, const Neighbour& glass) {
    self.ForEachOffset<1, Centre::Included>([&](int dx, int dy) {
        // The offsets add up from the electron, not the glass: glass at (2, 0) with offset (1, -1)
        // asks for cell (3, -1). A cell where no ember can be made is skipped.
        if (Particle* ember = self.CreateAt(glass.dx + dx, glass.dy + dy, PT_EMBR))
            ThrowEmber(*ember, 50, self.part.temp * 0.8f, 10);
    });
}

bool TakesElectron(const UpdateContext& self, int type) {
    return self.sim.elements[type].Has(PROP_CONDUCTS) &&
           (type != PT_NBLE || self.part.temp < 2273.15f);
}

/// Tells whether that ends the electron's turn.
bool Bombard(const UpdateContext& self, const Neighbour& other) {
    Particle& target = other.part;
    switch (other.type) {
    case PT_GLOW:
        if (!other.dx && !other.dy)
            self.Become(PT_PHOT);
        return false;
    case PT_NEUT:
        if (self.sim.PartChangeType(other, PT_H2))
            target.life = target.ctype = 0;
        return false;
    case PT_EXOT:
        // The long long operand widens the sum, so it cannot overflow before it is saturated.
        target.tmp2 = SaturateToInt(target.tmp2 + 5LL);
        target.life = Element_EXOT::Uncharged;
        return false;
    case PT_LCRY: target.tmp2 = rng::Between(5, 9); return false;
    case PT_WATR:
    case PT_DSTW:
    case PT_SLTW:
    // Returns directly instead of breaking, which skips Die: the electron outlives the reaction.
    case PT_CBNW: self.Replace(other, rng::OneIn(3) ? PT_O2 : PT_H2); return true;
    case PT_DEUT:
        if (target.life < 6000)
            ++target.life;
        target.temp = MIN_TEMP;
        break;
    case PT_GLAS: ShowerGlassWithEmbers(self, other); break;
    default:
        if (!TakesElectron(self, other.type))
            return false;
        self.CreateAt(other.dx, other.dy, PT_SPRK);
    }
    self.Die();
    return true;
}

} // namespace

Element_ELEC::Element_ELEC() : Element(EnergyParticle()) {
    Identifier = "DEFAULT_PT_ELEC";
    Name = "ELEC";
    Description = "Electrons. Sparks electronics, reacts with NEUT and WATR.";
    Colour = 0xDFEFFF;
    Temperature = 495.15f;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_ELEC::UpdateFunc(UpdateContext& self) {
    self.part.aux[0] = float(self.x);
    self.part.aux[1] = float(self.y);
    return self.AnyNeighbour<2, Layer::OrdinaryFirst, Centre::Included>(
        [&](Neighbour other) { return Bombard(self, other); });
}

LookHolds Element_ELEC::GraphicsFunc(const GraphicsContext&, Look& look) {
    look.fire = look.colour.WithAlpha(70);
    look.pixelMode |= FIRE_ADD;
    return LookHolds::ForParticle;
}
