/*
 * Makes clay dust clump together, explode beside PT_NITR and slowly turn into PT_PSTS beside
 * PT_WATR, all in one pass over the cells within two of it.
 */
#include "simulation/elements/riduvas/Riduvas.h"

#include "simulation/elements/solids/Solids.h"

namespace {

// Colder clay sticks harder, from 0.05 below 195 down to 0.005 at 350 and above.
float ClayCohesion(float kelvin) {
    if (kelvin < 195.0f)
        return 0.05f;
    if (kelvin < 295.0f)
        return 0.015f;
    return kelvin < 350.0f ? 0.01f : 0.005f;
}

} // namespace

Element_CLST::Element_CLST() : Element(LightRiduva()) {
    Identifier = "DEFAULT_PT_CLST";
    Name = "CLST";
    Description = "Clay dust. Produces paste when mixed with water.";
    Colour = 0xE4A4A4;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Gravity = 0.2f;
    Meltable = 2;
    Hardness = 2;
    Weight = 55;
    HighTemperature = 1256.0f;
    HighTemperatureTransition = PT_LAVA;
    Update = &UpdateFunc;
    Graphics = &Element_QRTZ::GraphicsFunc;
}

int Element_CLST::UpdateFunc(UpdateContext& self) {
    self.ForEachNeighbour<2>([&](Neighbour other) {
        if (other.type == PT_CLST) {
            const float cohesion = ClayCohesion(self.part.temp);
            // The offset points at the neighbour, so this is a pull towards it, twice as strong at
            // two cells as at one. Clay evenly surrounded by clay feels pulls that cancel out.
            self.part.vx += cohesion * float(other.dx);
            self.part.vy += cohesion * float(other.dy);
        } else if (other.type == PT_NITR) {
            self.Replace(self, PT_BANG);
            self.Replace(other, PT_BANG);
        } else if (other.type == PT_WATR && rng::OneIn(1500)) {
            self.Become(PT_PSTS);
            self.sim.PartKill(other.index);
        }
    });
    return 0;
}
