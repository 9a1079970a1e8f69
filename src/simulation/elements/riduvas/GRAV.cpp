/*
 * Colours a particle by its velocity. GraphicsFunc starts from dark grey and adds a share for each
 * direction of travel, scaled by speed and by waves that cycle with the frame count.
 */
#include "simulation/elements/riduvas/Riduvas.h"

#include <cstdlib>

Element_GRAV::Element_GRAV() : Element(LightRiduva()) {
    Identifier = "DEFAULT_PT_GRAV";
    Name = "GRAV";
    Description = "Very light dust. Changes colour based on velocity.";
    Colour = 0xFFE0A0;
    AirDrag = 0;
    AirLoss = 1.0f;
    Loss = 1.0f;
    Gravity = 0;
    Flammable = 10;
    Graphics = &GraphicsFunc;
}

LookHolds Element_GRAV::GraphicsFunc(const GraphicsContext& self, Look& look) {
    // Triangle waves over the frames. Each `fall` is half a period behind its `rise`.
    const auto wave = [&](int half, int phase) {
        // With a `half` of 60 and no phase, this falls from 60 at frame 0 to 0 at frame 60 and is
        // back at 60 by frame 120.
        return float(std::abs((self.sim.frameCount + phase) % (2 * half) - half));
    };
    const float fall = wave(60, 0);
    const float rise = wave(60, 60);
    const auto colourBy = [&](float speed, float red, float green, float blue) {
        // Rejects NaN as well as zero and negative speeds, so only one of two opposite directions
        // adds colour.
        if (!(speed > 0))
            return;
        const auto raised = [&](int channel, float gain) {
            return ToInt(Rounded(float(channel) + Rounded(speed * gain)));
        };
        const Rgba was = look.colour;
        look.colour = {raised(was.R, red), raised(was.G, green), raised(was.B, blue)};
    };

    look.colour = {20, 20, 20};
    // At frame 0 a `vx` of 2 adds 120 to red and blue and nothing to green.
    colourBy(self.part.vx, fall, rise, fall);
    colourBy(self.part.vy, rise, fall, fall);
    colourBy(-self.part.vx, fall, fall, rise);
    colourBy(-self.part.vy, wave(30, 0), wave(30, 30), wave(30, 0));
    return LookHolds::ForParticle;
}
