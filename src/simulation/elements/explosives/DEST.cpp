/*
 * Lets an explosive bite one randomly chosen cell within two cells of it per turn. Its `life` is
 * its charge: the first bite draws it, and later bites and time use it up. Nuclear fuel,
 * insulation and other matter are bitten in different ways, but each bite adds 80 pressure and
 * leaves the explosive at MAX_TEMP.
 */
#include "simulation/elements/explosives/Explosives.h"

namespace {

void BiteNuclearFuel(const UpdateContext& self, const Neighbour& fuel) {
    self.Pressure() += 20.0f;
    // Half of the bites stop at 20 pressure; the others try to make a neutron of the fuel and add
    // 10 more.
    if (rng::OneIn(2))
        return;
    if (self.Replace(fuel, PT_NEUT))
        fuel.part.temp = MAX_TEMP;
    self.Pressure() += 10.0f;
    self.part.life -= 4;
}

void BiteMatter(const UpdateContext& self, const Neighbour& target) {
    const Element& element = self.sim.elements[target.type];
    if (rng::OneIn(3)) {
        self.sim.PartKill(target.index);
        // A solid costs 12 and other matter 4, but at least 1 is left, as UpdateFunc takes less
        // than 1 for an undrawn charge: 5 against a solid gives 1, not -7.
        self.part.life = std::max(1, self.part.life - (element.Has(TYPE_SOLID) ? 12 : 4));
    } else if (element.HeatConduct) {
        target.part.temp = MAX_TEMP;
    }
}

} // namespace

Element_DEST::Element_DEST() : Element(HeavyRiduva(SC_EXPLOSIVE)) {
    Identifier = "DEFAULT_PT_DEST";
    Name = "DEST";
    Description = "More destructive Bomb, can break through virtually anything.";
    Colour = 0xFF3311;
    Properties |= PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
    Advection = -0.05f;
    AirDrag = 0;
    AirLoss = 0.95f;
    Gravity = 0.4f;
    Hardness = 0;
    Weight = 101;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_DEST::UpdateFunc(UpdateContext& self) {
    const int dx = rng::Between(-2, 2);
    const int dy = rng::Between(-2, 2);
    const std::optional<Neighbour> target = self.NeighbourAt(dx, dy);
    if (!target || IsOneOf(target->type, PT_CLNE, PT_DMND, PT_PCLN, PT_BCLN, PT_DEST, PT_PBCN))
        return 0;

    if (int& charge = self.part.life; charge < 1 || charge > 37) {
        charge = rng::Between(30, 49);
        self.Pressure() += 60.0f;
    }

    if (IsOneOf(target->type, PT_PLUT, PT_DEUT))
        BiteNuclearFuel(self, *target);
    else if (target->type == PT_INSL)
        self.Replace(*target, PT_PLSM);
    else
        BiteMatter(self, *target);

    self.part.temp = MAX_TEMP;
    self.Pressure() += 80.0f;
    return 0;
}

LookHolds Element_DEST::GraphicsFunc(const GraphicsContext& self, Look& look) {
    look.pixelMode |= self.part.life ? PMODE_LFLARE : PMODE_SPARK;
    return LookHolds::ForParticle;
}
