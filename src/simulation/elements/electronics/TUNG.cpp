/*
 * Gives tungsten two ways to fail: blowing, from great heat or from lesser heat beside oxygen, and
 * breaking to BRMT at a jump in pressure. Lava and BRMT made here keep PT_TUNG in ctype as a
 * record of the metal. The drawing function adds a glow that starts 1500 below the melting point.
 */
#include "simulation/elements/electronics/Electronics.h"

#include "simulation/elements/common/Breaking.h"
#include "simulation/elements/common/Shading.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float TungstenMeltsAbove = 3695.0f;
constexpr float TungstenBurnsAbove = 2400.0f;

// One call in 50 bursts with a shove and stays tungsten; of the rest, one in 100 turns to fire and
// the others to lava, about 97% of all calls.
void BlowFilament(const UpdateContext& self, bool inOxygen) {
    if (rng::OneIn(50)) {
        self.Pressure() += 50.0f;
        if (inOxygen)
            self.part.temp = float(rng::Between(3895, 4494));
        self.part.vx += float(rng::Between(-50, 49));
        self.part.vy += float(rng::Between(-50, 49));
    } else if (rng::OneIn(100)) {
        const Survivor fire(self.Become(PT_FIRE), self.part);
        fire->life = rng::Below(500);
    } else if (self.Become(PT_LAVA)) {
        self.part.ctype = PT_TUNG;
    }
}

} // namespace

Element_TUNG::Element_TUNG() : Element(FixedConductor()) {
    Identifier = "DEFAULT_PT_TUNG";
    Name = "TUNG";
    Description = "Tungsten. Brittle metal with a very high melting point.";
    Colour = 0x505050;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_TUNG::UpdateFunc(UpdateContext& self) {
    const bool inOxygen = self.part.temp > TungstenBurnsAbove &&
                          self.AnyNeighbour<1>([](Neighbour other) { return other.type == PT_O2; });
    if ((self.part.temp > TungstenMeltsAbove && rng::OneIn(20)) || inOxygen) {
        BlowFilament(self, inOxygen);
        return 1;
    }
    if (FeelsPressureJump(self, 0.5f) && self.Become(PT_BRMT))
        self.part.ctype = PT_TUNG;
    return 0;
}

LookHolds Element_TUNG::GraphicsFunc(const GraphicsContext& self, Look& look) {
    // The glow swells along half a sine wave, and is at its height at the melting point.
    constexpr double GlowRange = 1500;
    constexpr double QuarterTurn = std::numbers::pi / 2;
    const double heat = double(self.part.temp) - (double(TungstenMeltsAbove) - GlowRange);
    if (heat > 0) {
        // At 2945 K the heat is 750 and the angle 0, so the glow is 1; at 3695 K the angle is a
        // quarter turn and the glow 2. The cap below holds it there, as the sine would fall again.
        const double angle = Rounded(heat * (std::numbers::pi / GlowRange)) - QuarterTurn;
        const double glow = Rounded(std::sin(std::min(angle, QuarterTurn)) + 1);
        look.fire = {int(258 * glow), int(156 * glow), int(112 * glow), 30};
        Tint(look, look.fire.R, look.fire.G, look.fire.B);
        look.pixelMode |= FIRE_ADD;
    }
    return LookHolds::ForParticle;
}
