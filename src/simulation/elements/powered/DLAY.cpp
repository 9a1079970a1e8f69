/*
 * Carries a spark from PSCN to NSCN after a countdown in `life`, whose length in frames comes from
 * the temperature in degrees Celsius. A PSCN spark starts an idle particle, touching DLAY
 * particles copy the countdown so that a whole block runs in step, and the frame in which it ends
 * sparks the NSCN nearby. Insulation between two particles blocks each of these steps.
 */
#include "simulation/elements/common/Shading.h"
#include "simulation/elements/common/Sparks.h"
#include "simulation/elements/powered/Powered.h"

#include <algorithm>

namespace {

// One degree Celsius, for a delay of about one frame.
constexpr float ShortestDelaySetting = 274.15f;

/// Degrees Celsius in double precision, where a round setting falls just short of its number.
double DelayOf(const Particle& delay) {
    return Rounded(double(delay.temp) - 273.15);
}

/// An idle one joins the other's countdown. The later slot has yet to count in this frame.
void ShareDelay(const UpdateContext& self, const Neighbour& other) {
    // Worked example: a later neighbour showing 5 will still drop to 4 in this frame, so an idle
    // particle takes 4. The other way round, a particle at 4 hands 5 to a later neighbour.
    const long long lag = other.index > self.index;
    if (self.part.life == 0)
        self.part.life = SaturateToInt(other.part.life - lag);
    else
        other.part.life = SaturateToInt(self.part.life + lag);
}

} // namespace

Element_DLAY::Element_DLAY() : Element(FixedSolid(SC_POWERED)) {
    Identifier = "DEFAULT_PT_DLAY";
    Name = "DLAY";
    Description = "Conducts with temperature-dependent delay. (use HEAT/COOL).";
    Colour = 0x753590;
    Temperature = 277.15f;
    // The temperature is the setting, so it must not leak to or from the surroundings.
    HeatConduct = 0;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_DLAY::UpdateFunc(UpdateContext& self) {
    Particle& delay = self.part;
    // Read before the decrement, so it holds for just the one frame in which the count goes from 1
    // to 0.
    const bool endsNow = delay.life == 1;
    if (delay.life > 0)
        --delay.life;
    delay.temp = std::max(delay.temp, ShortestDelaySetting);

    self.ForEachNeighbour<2>([&](Neighbour other) {
        if (other.type == PT_DLAY) {
            // Exactly one of the two must be idle; two running countdowns never overwrite each
            // other.
            if ((delay.life == 0) != (other.part.life == 0) && !self.IsInsulatedFrom(other))
                ShareDelay(self, other);
        } else if (other.type == PT_NSCN) {
            if (endsNow && !self.IsInsulatedFrom(other))
                self.CreateAt(other.dx, other.dy, PT_SPRK);
        } else if (delay.life == 0 && IsActiveSpark(other) && other.part.ctype == PT_PSCN &&
                   !self.IsInsulatedFrom(other)) {
            delay.life = ToInt(DelayOf(delay));
        }
    });
    return 0;
}

LookHolds Element_DLAY::GraphicsFunc(const GraphicsContext& self, Look& look) {
    constexpr int FarBeyondWhite = 100'000;
    // A count of 50 with a delay of 100 gives 50. Lowering the setting during a countdown can push
    // this far over 100: 200 left with a delay of 50 gives 400.
    const int percentLeft = ToInt(Rounded(self.part.life / DelayOf(self.part)) * 100);
    const int light = std::clamp(percentLeft, -FarBeyondWhite, FarBeyondWhite);
    Tint(look, light, light, light);
    return LookHolds::ForParticle;
}
