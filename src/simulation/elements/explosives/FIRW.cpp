/*
 * Moves a rocket through the stages held in `tmp`. An idle one looks for a flame beside it and
 * gets a kick along the aim that AimRocket finds, then rises while `life` serves as its fuse. When
 * the fuse is out it enters the bursting stage, and BurstRocket ends it with a colour drawn from
 * the shared table.
 */
#include "simulation/elements/explosives/Explosives.h"

#include "simulation/elements/explosives/Rocket.h"
#include "simulation/saves/FireworkColours.h"

namespace {

/// The values of `tmp`. Anything lower is idle, anything higher bursts.
enum RocketStage : int { RocketIdle, RocketRising, RocketBursting };

bool LightsRocket(Neighbour other) {
    return IsOneOf(other.type, PT_FIRE, PT_THDR, PT_PLSM);
}

void LaunchStraight(const UpdateContext& self) {
    const std::optional<RocketAim> aim = AimRocket(self);
    if (!aim)
        return;
    const int vigour = rng::Below(10);
    // Dividing by the length cancels the size of `down`, so the speed gained runs from 8 (vigour
    // 0) to 9.8 (vigour 9) under any gravity. The same draw sets the fuse, so a stronger rocket
    // also rises longer.
    const float kick = 0.2f * float(vigour + 40) / aim->length;
    self.part.tmp = RocketRising;
    self.part.life = vigour + 20;
    self.part.vx -= aim->down.X * kick;
    self.part.vy -= aim->down.Y * kick;
}

} // namespace

Element_FIRW::Element_FIRW() : Element(HeavyRiduva(SC_EXPLOSIVE)) {
    Identifier = "DEFAULT_PT_FIRW";
    Name = "FIRW";
    Description = "Fireworks! Colorful, set off by fire.";
    Colour = 0xFFA040;
    Properties |= PROP_LIFE_DEC;
    Advection = 0.2f;
    AirDrag = 0.01f;
    AirLoss = 0.96f;
    Gravity = 0.1f;
    Hardness = 30;
    Weight = 55;
    HeatConduct = 70;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_FIRW::UpdateFunc(UpdateContext& self) {
    Particle& rocket = self.part;
    if (rocket.tmp >= RocketBursting)
        return BurstRocket(self, FireworkColourTable[rng::Below(FireworkColourTable.size())]);

    if (rocket.tmp <= RocketIdle) {
        if (self.AnyNeighbour<1>(LightsRocket))
            LaunchStraight(self);
    } else if (rocket.life <= 0) {
        // The burst itself waits for the next update, where the stage is tested first.
        rocket.tmp = RocketBursting;
    } else {
        rocket.flags &= ~FLAG_STAGNANT;
    }
    return 0;
}

LookHolds Element_FIRW::GraphicsFunc(const GraphicsContext& self, Look& look) {
    if (self.part.tmp > RocketIdle)
        look.pixelMode |= PMODE_GLOW;
    return LookHolds::ForParticle;
}
