/*
 * Decides whether a neighbour catches fire and turns it into a flame, and picks the colour in
 * which a flame is drawn.
 */
#include "simulation/elements/common/Burning.h"

#include <algorithm>

void TryToSetAlight(const UpdateContext& self, const Neighbour& fuel) {
    Simulation& sim = self.sim;
    const Element& element = sim.elements[fuel.type];
    const bool isSoaked = fuel.type == PT_SPNG && fuel.part.life != 0;
    if (!element.Flammable || !(self.emptyNeighbours || element.Explosive) || isSoaked)
        return;

    // Adds 10 in a thousand for each unit of pressure: Flammable 20 at pressure 3 gives 20 + 30 =
    // 50, or one chance in twenty. At pressure -2 the sum is 0 and nothing catches.
    const long long draught = ToInt(Rounded(sim.PressureAt(fuel.x, fuel.y) * 10.0f));
    if (rng::Below(1000) >= element.Flammable + draught)
        return;

    const Survivor fire(sim.PartChangeType(fuel, PT_FIRE), fuel.part);
    // `element` was looked up before the change of type, so this is still the fuel's own value;
    // Flammable 20 makes the flame 10 degrees hotter than fire's default.
    const int heat = element.Flammable / 2;
    fire->temp = ClampTemperature(float(heat) + sim.elements[PT_FIRE].Temperature);
    fire->life = rng::Between(180, 259);
    fire->ctype = 0;
    fire->tmp = 0;
    if (element.Explosive)
        self.Pressure() += 0.25f;
}

LookHolds ShadeFlame(Look& look, std::span<const Pixel> ramp, int life, int pixelMode) {
    // The ramp needs at least `FlameShades` entries. A new fire may have up to 259 life, and shows
    // the last shade, 199, until it drops below that.
    look.colour = look.fire = Rgba::FromPixel(ramp[std::clamp(life, 0, FlameShades - 1)]);
    look.pixelMode = pixelMode;
    return LookHolds::ForParticle;
}
