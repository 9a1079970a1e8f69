/*
 * Carries sparks between parts of equal channel, which each part works out from its own
 * temperature. A part beside a fresh spark marks the channel pending, and parts that find the
 * channel current spark the resting conductors around them. Both flags live in the simulation,
 * which is how distant parts meet.
 */
#include "simulation/elements/common/Sparks.h"
#include "simulation/elements/electronics/Electronics.h"

#include <cmath>

namespace {

/// One pass starts a broadcast, and the next ends it.
constexpr int BroadcastPasses = 2;

} // namespace

Element_WIFI::Element_WIFI() : Element(FixedSolid(SC_ELEC)) {
    Identifier = "DEFAULT_PT_WIFI";
    Name = "WIFI";
    Description =
        "Wireless transmitter, transfers spark to any other wifi on the same temperature channel.";
    Colour = 0x40A060;
    Hardness = 2;
    // The temperature picks the channel, so heat conducted from neighbours would retune the part.
    HeatConduct = 0;
    HighPressure = 15.0f;
    HighPressureTransition = PT_BRMT;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_WIFI::UpdateFunc(UpdateContext& self) {
    self.part.tmp = ChannelOf(self.part.temp);
    WirelessChannel& channel = self.sim.wireless[self.part.tmp];
    self.ForEachNeighbour<1>([&](Neighbour other) {
        if (channel.current) {
            // NSCN takes sparks from a channel but never starts a broadcast.
            if (IsOneOf(other.type, PT_PSCN, PT_NSCN, PT_INWR) && other.part.life == 0)
                self.sim.Spark(other);
        } else if (other.type == PT_SPRK && other.part.ctype != PT_NSCN &&
                   other.part.life >= FreshSparkLife) {
            channel.pending = true;
            self.sim.wirelessSettle = BroadcastPasses;
        }
    });
    return 0;
}

LookHolds Element_WIFI::GraphicsFunc(const GraphicsContext& self, Look& look) {
    // The factor is about 2 pi / 100, so hues repeat every 100 steps or so; each wave runs from 1
    // to 255.
    const double hue = 0.0628 * ToInt(ChannelPosition(self.part.temp));
    const auto wave = [&](int phase) { return ToInt(std::sin(hue + phase) * 127 + 128); };
    look.colour = {wave(0), wave(2), wave(4)};
    look.pixelMode |= EFFECT_DBGLINES;
    return LookHolds::ForParticle;
}
