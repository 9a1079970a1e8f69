/*
 * Lets stored travellers out of the portal, at most one through each empty neighbouring cell in a
 * frame. UpdateFunc derives the channel from the heat, then walks round the sides; for each free
 * one, ReleaseOneTraveller looks through the shared portalStore and Materialise turns what it
 * finds into a particle. A slot is emptied only once that has succeeded, so a traveller that finds
 * no room stays in the store.
 */
#include "simulation/elements/special/Special.h"

#include <utility>

namespace {

constexpr int PortalSideCount = PortalDirections.size();

// A spark at 224 moves on to 240 and turns by one step; the next 16 would make 256, so it restarts
// at the centre with a random angle.
void SpiralOutwards(int& distance, int& angle) {
    distance += 16;
    if (distance < 255) {
        angle = (angle + 1) % 255;
    } else {
        distance = 0;
        angle = rng::Below(255);
    }
}

/// A figure in transit counts as being in the field, which would keep it from being created.
void CountAsPresent(Simulation& sim, const Particle& traveller, bool isPresent) {
    // The fighter count moves by one at each call, so a call with false needs a later one with
    // true if the figure is not created after all.
    switch (traveller.type) {
    case PT_STKM: sim.stickman1.spawned = isPresent; break;
    case PT_STKM2: sim.stickman2.spawned = isPresent; break;
    case PT_FIGH:
        sim.fighters[traveller.tmp & 0xFF].spawned = isPresent;
        sim.fighterCount += isPresent ? 1 : -1;
        break;
    }
}

void SparkAroundPortal(UpdateContext& self) {
    constexpr ui::Point Order[] = {{1, 0}, {1, 1},  {1, -1}, {0, -1},
                                   {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    for (const ui::Point offset : Order)
        self.CreateAt(offset.X, offset.Y, PT_SPRK);
}

bool Materialise(UpdateContext& self, const Particle& traveller, ui::Point offset) {
    // A spark is spent whether or not a neighbour takes it.
    if (traveller.type == PT_SPRK) {
        SparkAroundPortal(self);
        return true;
    }
    CountAsPresent(self.sim, traveller, false);
    Particle* made = self.CreateAt(offset.X, offset.Y, traveller.type);
    if (!made) {
        CountAsPresent(self.sim, traveller, true);
        return false;
    }
    if (made->type == PT_FIGH) {
        // This release must come before the claim below: if both particles name the same record,
        // it has to end up as spawned.
        self.sim.fighters[made->tmp & 0xFF].spawned = false;
        // It keeps its own limbs, which would otherwise still stand at the inlet.
        StickmanState& limbs = self.sim.fighters[traveller.tmp & 0xFF];
        limbs.spawned = true;
        Element_STKM::ResetLimbs(limbs, *made);
    }

    // Everything but the position travels along, such as health, heat and the held element.
    const Particle fresh = std::exchange(*made, traveller);
    made->x = fresh.x;
    made->y = fresh.y;
    // Light that has come by pipe has no velocity, and would hang in the air.
    if (traveller.vx == 0 && traveller.vy == 0) {
        made->vx = fresh.vx;
        made->vy = fresh.vy;
    }
    return true;
}

/// What leaves on one side has entered on one of the three opposite, and so keeps its course.
void ReleaseOneTraveller(UpdateContext& self, int side) {
    auto& channel = self.sim.portalStore[self.part.tmp];
    for (int slot = 0; slot < PortalSlotCount; ++slot) {
        // The list is drawn anew for each slot: side 0 looks into list 3, 4 or 5. An occupied slot
        // can therefore be missed in one frame and found in a later one.
        Particle& traveller = channel[(side + rng::Between(3, 5)) % PortalSideCount][slot];
        if (traveller.type && Materialise(self, traveller, PortalDirections[side])) {
            traveller = {};
            return;
        }
    }
}

} // namespace

Element_PRTO::Element_PRTO() : Element(FixedSolid(SC_SPECIAL)) {
    Identifier = "DEFAULT_PT_PRTO";
    Name = "PRTO";
    Description = "Portal OUT. Particles come out here. Also has temperature dependent channels. "
                  "(same as WIFI)";
    Colour = 0x0020EB;
    HotAir = 0.005f;
    Hardness = 0;
    HeatConduct = 0;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_PRTO::UpdateFunc(UpdateContext& self) {
    // ReleaseOneTraveller reads the channel from here, so it has to be set before the loop.
    self.part.tmp = ChannelOf(self.part.temp);

    bool isActive = false;
    for (int side = 0; side < PortalSideCount; ++side) {
        if (!self.EntryAt(PortalDirections[side].X, PortalDirections[side].Y)) {
            ReleaseOneTraveller(self, side);
            // A free side is enough to animate the portal, even if nothing came out.
            isActive = true;
        }
    }
    Element_PRTI::Animate(self.part, isActive, SpiralOutwards);
    return 0;
}

LookHolds Element_PRTO::GraphicsFunc(const GraphicsContext&, Look& look) {
    look.fire = {0, 0, 255, 8};
    look.pixelMode = (look.pixelMode & ~PMODE) | PMODE_ADD | EFFECT_GRAVOUT | EFFECT_DBGLINES;
    return LookHolds::ForElement;
}
