/*
 * Burns a cord piece by piece. `tmp` stays 0 until LightsCord finds a cause beside it; after that
 * each update spends one unit of `life` on a flame or an ember.
 */
#include "simulation/elements/explosives/Explosives.h"

#include "simulation/elements/common/Scatter.h"

namespace {

bool LightsCord(Neighbour other) {
    // A piece passes the fire on only in its last unit of life, so the burn creeps along instead
    // of lighting the whole cord at once.
    const bool isCordBurningOut = other.type == PT_IGNT && other.part.life == 1;
    return isCordBurningOut || IsDetonator(other.type);
}

void Sputter(const UpdateContext& self) {
    const bool flares = rng::OneIn(3);
    Particle* made = CreateNearby(self, flares ? PT_FIRE : PT_EMBR);
    if (made && !flares)
        ThrowEmber(*made, 30, ClampTemperature(self.part.temp + 126.85f), 10);
}

} // namespace

Element_IGNT::Element_IGNT() : Element(SolidCharge()) {
    Identifier = "DEFAULT_PT_IGNT";
    Name = "IGNC";
    Description = "Ignition cord. Burns slowly with fire and sparks.";
    Colour = 0xC0B050;
    Properties |= PROP_LIFE_KILL | PROP_SPARKSETTLE;
    HighTemperature = 673.0f;
    HighTemperatureTransition = PT_FIRE;
    Update = &UpdateFunc;
}

int Element_IGNT::UpdateFunc(UpdateContext& self) {
    int& isLit = self.part.tmp;
    if (!isLit) {
        isLit = self.AnyNeighbour<1>(LightsCord);
    } else if (self.part.life > 0) {
        Sputter(self);
        // Counted here and not by PROP_LIFE_DEC, so an unlit cord keeps its full burning time.
        --self.part.life;
    }
    return 0;
}
