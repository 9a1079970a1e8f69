/*
 * Moves through matter by trading places with it. An update first radiates if `tmp2` holds enough
 * energy, then draws up to five adjacent cells and swaps with the first occupant that does not
 * resist. The swap must change the particle positions and the particle map together.
 */
#include "simulation/elements/radioactive/Radioactive.h"

namespace {

bool ResistsWarp(int type) {
    return IsOneOf(type, PT_CLNE, PT_PCLN, PT_BCLN, PT_DMND, PT_STKM, PT_STKM2, PT_WARP);
}

void WarpAway(UpdateContext& self, const Neighbour& other) {
    // Takes the other's position before overwriting it. The added life offsets the steady loss
    // from PROP_LIFE_DEC, so warp lasts longer while it has matter to move.
    self.part.x = other.part.x;
    self.part.y = other.part.y;
    self.part.life += 4;
    other.part.x = float(self.x);
    other.part.y = float(self.y);
    other.part.vx = float(rng::Below(4)) - 1.5f;
    other.part.vy = float(rng::Below(4)) - 2;
    // Without these two lines the map would still name the old occupants, and later lookups in
    // these cells would find the wrong particle.
    self.sim.pmap[self.y][self.x] = {other.index, other.type};
    self.sim.pmap[other.y][other.x] = {self.index, PT_WARP};
}

} // namespace

Element_WARP::Element_WARP() : Element(Gas(SC_NUCLEAR)) {
    Identifier = "DEFAULT_PT_WARP";
    Name = "WARP";
    Description = "Displaces other elements.";
    Colour = 0x101010;
    Advection = 0.8f;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0.7f;
    Diffusion = 3;
    Hardness = 30;
    HeatConduct = 100;
    Properties |= PROP_LIFE_DEC | PROP_LIFE_KILL;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_WARP::UpdateFunc(UpdateContext& self) {
    constexpr int RadiatesAbove = 2000;
    if (self.part.tmp2 > RadiatesAbove) {
        // Whole-number division: 10000 adds 2 to the pressure, while 2001 to 4999 adds nothing and
        // only heats.
        const int pressure = self.part.tmp2 / 5000;
        self.part.temp = 10000;
        self.Pressure() += float(pressure);
        if (rng::OneIn(50))
            self.sim.PartCreate(CREATE_FORCED, self.x, self.y, PT_ELEC);
    }

    constexpr int Tries = 5;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const int dx = rng::Between(-1, 1);
        const int dy = rng::Between(-1, 1);
        const auto other = self.NeighbourAt(dx, dy);
        if ((dx || dy) && other && !ResistsWarp(other->type)) {
            WarpAway(self, *other);
            break;
        }
    }
    return 0;
}

LookHolds Element_WARP::GraphicsFunc(const GraphicsContext&, Look& look) {
    // Fully transparent with its drawing mode cleared, so the warp itself does not show.
    look.colour = {0, 0, 0, 0};
    look.pixelMode &= ~PMODE;
    return LookHolds::ForParticle;
}
