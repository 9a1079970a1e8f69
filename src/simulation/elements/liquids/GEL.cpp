/*
 * Sets up gel, whose `tmp` counts the units of water it holds. An update first brings that count
 * into range, then trades water with each neighbour before pulling on it, so the pull depends on
 * the new amount. Drawing moves from orange to blue as the gel fills.
 */
#include "simulation/elements/liquids/Liquids.h"

#include "simulation/elements/common/Soaking.h"

#include <algorithm>

namespace {

/// The most water that a gel's `tmp` holds.
constexpr int GelCapacity = 100;

void TradeWater(const UpdateContext& self, const Neighbour& other, int reluctance) {
    int& water = self.part.tmp;
    // A negative count moves water the other way, so -1 takes one unit from the receiver.
    const auto give = [&](int& receiver, int units) {
        water -= units;
        receiver += units;
    };
    if (other.type == PT_GEL) {
        // Gels holding 5 and 3 settle at 4 and 4. A gap of one is left alone, since the unit would
        // only swap the two amounts.
        if (other.part.tmp + 1LL < water)
            give(other.part.tmp, 1);
    } else if (other.type == PT_SPNG) {
        if (water < GelCapacity && water <= other.part.life)
            give(other.part.life, -1);
        else if (water > other.part.life + 1LL)
            give(other.part.life, 1);
    } else if (water < GelCapacity && SoakUp(self.sim, other, reluctance)) {
        ++water;
    }
}

/// Also acts on a neighbour that has just been soaked up.
void Cling(const UpdateContext& self, const Neighbour& other) {
    const Element& element = self.sim.elements[other.type];
    // Matter that can fall is pulled only when adjacent, while gel and matter that stays put are
    // also pulled from two cells away.
    if (other.type != PT_GEL && element.Falldown && !other.IsAdjacent())
        return;
    const float dx = self.part.x - other.part.x;
    const float dy = self.part.y - other.part.y;
    const float squared = Rounded(dx * dx + dy * dy);
    if (squared <= 1.5f)
        return;

    // A full gel has no stiffness, so it stops clinging and flows freely.
    const float stiffness = self.part.tmp < GelCapacity ? 5.0f : 0.0f;
    // The result is negative, which draws the two together. A squared distance of 4 gives 3.5 /
    // 7.5 - 0.5, or about -0.033, and a stiffness of 5 makes that -0.17.
    float pull = ((squared - 0.5f) / (squared + (squared - 0.5f)) - 0.5f) * stiffness;
    if (element.State == ST_LIQUID)
        pull *= 0.1f;
    self.part.vx += dx * pull;
    self.part.vy += dy * pull;
    // Only these take the opposite pull; other neighbours act as anchors.
    if (element.Has(TYPE_PART) || other.type == PT_GOO) {
        other.part.vx -= dx * pull;
        other.part.vy -= dy * pull;
    }
}

} // namespace

Element_GEL::Element_GEL() : Element(Liquid()) {
    Identifier = "DEFAULT_PT_GEL";
    Name = "GEL";
    Description = "Gel. A liquid with variable viscosity and heat conductivity.";
    Colour = 0xFF9900;
    Properties |= PROP_NEUTPENETRATE | PROP_LIFE_DEC;
    Weight = 35;
    Temperature = 293.15f;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_GEL::UpdateFunc(UpdateContext& self) {
    self.part.tmp = std::clamp(self.part.tmp, 0, GelCapacity);
    // Fixed before the scan, so water gained on the way does not change it: a gel that starts with
    // 30 uses 300 throughout.
    const int reluctance = 10 * self.part.tmp;
    self.ForEachNeighbour<2>([&](Neighbour other) {
        TradeWater(self, other, reluctance);
        Cling(self, other);
    });
    return 0;
}

LookHolds Element_GEL::GraphicsFunc(const GraphicsContext& self, Look& look) {
    const int water = self.part.tmp;
    // The divisor is above the capacity, so a full gel stops at 70, 71, 173.
    look.colour = {255 - 223 * water / 120, 186 - 138 * water / 120, 208 * water / 120};
    look.pixelMode |= PMODE_BLUR;
    return LookHolds::ForParticle;
}
