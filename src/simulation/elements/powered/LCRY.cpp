/*
 * Runs a crystal through four phases kept in `tmp`, moving its charge in `life` between PowerOff
 * and PowerOn. A change spreads like a wave: a crystal that is charging or charged switches the
 * discharged ones it touches, and the reverse holds for discharging. Drawing uses the copy of the
 * charge in `tmp2`.
 */
#include "simulation/elements/common/Power.h"
#include "simulation/elements/powered/Powered.h"

#include <algorithm>

namespace {

constexpr int ChargePerFrame = 2;

// Only crystals in the settled phase `from` are switched, so one that is partway through a change
// is left to finish it.
void SwitchTouchingCrystals(const UpdateContext& self, int from, int to) {
    self.ForEachNeighbour<1>([&](Neighbour other) {
        if (other.type == PT_LCRY && other.part.tmp == from)
            other.part.tmp = to;
    });
}

} // namespace

Element_LCRY::Element_LCRY() : Element(FixedSolid(SC_POWERED)) {
    Identifier = "DEFAULT_PT_LCRY";
    Name = "LCRY";
    Description = "Liquid Crystal. Changes colour when charged. (PSCN Charges, NSCN Discharges)";
    Colour = 0x505050;
    HighTemperature = 1273.0f;
    HighTemperatureTransition = PT_BGLA;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_LCRY::UpdateFunc(UpdateContext& self) {
    Particle& crystal = self.part;
    switch (crystal.tmp) {
    case Discharging:
        // The phase settles one frame after the charge has reached its limit.
        if (crystal.life <= PowerOff)
            crystal.tmp = Discharged;
        else
            crystal.tmp2 = crystal.life = std::max(crystal.life - ChargePerFrame, PowerOff);
        // A changing crystal spreads its phase as well, without waiting until it has finished.
        [[fallthrough]];
    case Discharged: SwitchTouchingCrystals(self, Charged, Discharging); break;
    case Charging:
        if (crystal.life >= PowerOn)
            crystal.tmp = Charged;
        else
            crystal.tmp2 = crystal.life = std::min(crystal.life + ChargePerFrame, PowerOn);
        [[fallthrough]];
    case Charged: SwitchTouchingCrystals(self, Discharged, Charging); break;
    }
    return 0;
}

LookHolds Element_LCRY::GraphicsFunc(const GraphicsContext& self, Look& look) {
    const int brightness = PowerBrightness(self.part.tmp2);
    const Rgba decoration = Rgba::FromArgb(self.part.dcolour);
    if (self.decorationsEnabled && decoration.A) {
        // The floor of 1 prevents a division by zero at full brightness, where the decoration
        // shows undimmed.
        const int dimming = std::max(PowerOn - brightness, 1);
        look.colour = {decoration.R / dimming, decoration.G / dimming, decoration.B / dimming};
    } else {
        // Without charge this is 80, the same grey as the 0x50 channels of Colour.
        const int grey = 80 + 10 * brightness;
        look.colour = {grey, grey, grey};
    }
    look.pixelMode |= NO_DECO;
    return LookHolds::ForParticle;
}
