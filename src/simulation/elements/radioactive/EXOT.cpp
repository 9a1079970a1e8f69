/*
 * Runs exotic matter as a store of energy with a timer. An update first offers the neighbours to
 * ReactExotically and WouldMimic; if one uses the matter up or lends it its type, the update ends
 * there. Otherwise DecayExotic steps the timer and the energy and may call for a collapse into
 * WARP, and a remaining energy above 100 is shared with exotic matter nearby. The graphics read
 * the same charge, timer and energy.
 */
#include "simulation/elements/radioactive/Radioactive.h"

#include "simulation/elements/common/Sharing.h"

#include <cmath>

// `life` is the charge, `tmp` a timer that runs down and wraps, and `tmp2` the stored energy.

namespace {

constexpr int ExoticPeriod = 250;
constexpr int CriticalEnergy = 6000;

// Strictly above: a life of exactly 1000, which an electron sets, counts as uncharged.
bool IsChargedExotic(const Particle& part) {
    return part.life > Element_EXOT::Uncharged;
}

/// Tells whether the neighbour uses the exotic matter up.
bool ReactExotically(Particle& exotic, const Neighbour& other) {
    switch (other.type) {
    case PT_WARP:
        if (other.part.tmp2 > 2000 && rng::OneIn(100))
            exotic.tmp2 = SaturateToInt(exotic.tmp2 + 100LL);
        break;
    case PT_EXOT:
        // Charge spreads only from a neighbour at exactly 1500, not from one that is merely above
        // the uncharged level.
        if (other.part.life == Element_EXOT::Charged && rng::OneIn(1000))
            exotic.life = Element_EXOT::Charged;
        break;
    case PT_LAVA:
        if (other.part.ctype == PT_VIBR)
            return rng::OneIn(1000);
        // Molten titanium or gold turns into molten VIBR at the cost of the exotic matter, so one
        // particle converts at most one neighbour.
        if (IsOneOf(other.part.ctype, PT_TTAN, PT_GOLD) && rng::OneIn(10)) {
            other.part.ctype = PT_VIBR;
            return true;
        }
        break;
    }
    return false;
}

bool WouldMimic(const Particle& exotic, int type) {
    // The timer passes this test at 246 to 250, the first five values after it wraps, so a charged
    // particle can copy a neighbour only in a short window of its cycle.
    return exotic.tmp > ExoticPeriod - 5 && IsChargedExotic(exotic) &&
           !IsOneOf(type, PT_EXOT, PT_CLNE, PT_PCLN, PT_VOID, PT_DMND, PT_WARP, PT_PRTI, PT_PRTO,
                    PT_BREC, PT_NBHL);
}

/// Runs the timer and the energy down, and tells whether the matter collapses into WARP.
bool DecayExotic(const UpdateContext& self) {
    int& timer = self.part.tmp;
    int& energy = self.part.tmp2;
    // Steps 250, 249 and so on to 1, then back to 250. Values outside 2 to 251, such as a fresh 0,
    // also restart at 250.
    timer = timer > 1 && timer <= ExoticPeriod + 1 ? timer - 1 : ExoticPeriod;

    if (energy <= 1) {
        energy = 1;
    } else if (--energy > CriticalEnergy) {
        // Once past 6000 the energy jumps to 10000. Charged matter survives this and is lifted
        // back to 10000 at each decay; uncharged matter collapses at once.
        energy = 10000;
        if (!IsChargedExotic(self.part))
            return true;
    } else if (!IsChargedExotic(self.part)) {
        // The push grows with the energy and is largest at 6000, where it adds 0.0375 per update.
        self.Pressure() += float(energy) * 0.00000625f;
    }

    const bool isCrushed = self.Pressure() > 200.0f && self.part.temp > 9000.0f && energy > 200;
    if (isCrushed)
        energy = CriticalEnergy;
    return isCrushed;
}

void ShareExoticEnergy(const UpdateContext& self) {
    for (int tries = 9; tries > 0; --tries) {
        const int dx = rng::Between(-2, 2);
        const int dy = rng::Between(-2, 2);
        // A draw of (0, 0) gives no neighbour, so the matter never shares with itself, but it
        // still costs one of the nine tries.
        const std::optional<Neighbour> other = dx || dy ? self.NeighbourAt(dx, dy) : std::nullopt;
        if (other && other->type == PT_EXOT && other->part.tmp2 >= 0 &&
            EvenOut(self.part.tmp2, other->part.tmp2))
            return;
    }
}

/// The channels are waves about a third of a turn apart.
Rgba Iridescence(double phase, double middle) {
    const auto wave = [=](int offset) { return ToInt(middle + std::sin(phase + offset) * 127); };
    return {wave(4), wave(6), wave(8)};
}

} // namespace

Element_EXOT::Element_EXOT() : Element(Liquid(SC_NUCLEAR)) {
    Identifier = "DEFAULT_PT_EXOT";
    Name = "EXOT";
    Description =
        "Exotic matter. Explodes with excess exposure to electrons. Has many other odd reactions.";
    Colour = 0x404040;
    Properties |= PROP_NEUTPASS;
    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Gravity = 0.15f;
    HotAir = 0.0003f;
    Hardness = 2;
    Weight = 46;
    Temperature = 293.15f;
    HeatConduct = 250;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_EXOT::UpdateFunc(UpdateContext& self) {
    Particle& part = self.part;
    bool isUsedUp = false;
    const bool isGone = self.AnyNeighbour<2>([&](Neighbour other) {
        // Kept outside the lambda because AnyNeighbour's result alone cannot tell being used up,
        // which needs Die, from having copied a neighbour, which must leave the new particle
        // alive.
        isUsedUp = ReactExotically(part, other);
        if (isUsedUp || !WouldMimic(part, other.type))
            return isUsedUp;
        self.Replace(self, other.type);
        return true;
    });
    if (isGone)
        return isUsedUp ? self.Die() : 0;

    if (DecayExotic(self)) {
        self.Become(PT_WARP);
        return 0;
    }
    if (part.tmp2 > 100)
        ShareExoticEnergy(self);
    if (part.temp < ZeroCelsius) {
        part.vx = part.vy = 0;
        self.Pressure() -= 0.01f;
        // A second count on top of the one in DecayExotic, so the timer runs twice as fast below
        // freezing.
        --part.tmp;
    }
    return 0;
}

LookHolds Element_EXOT::GraphicsFunc(const GraphicsContext& self, Look& look) {
    const int timer = self.part.tmp;
    const int energy = self.part.tmp2;
    const int kelvin = ToInt(self.part.temp);

    if (IsChargedExotic(self.part)) {
        const int grey = ToInt(timer / 2.9 + 80 + std::sin(0.013 * kelvin + 6) * 127);
        // Compares a draw of 1 to 1000 with the energy: at 500 the flare shows 499 times in 1000,
        // above 1000 it always shows, and at 1 it never does.
        look.colour = {grey, grey, grey};
    } else if (rng::Below(1000) + 1 < energy) {
        look.colour = Iridescence(energy * 0.04045, 150);
        look.fire = Black.WithAlpha(100);
        look.pixelMode |= PMODE_FLAT | PMODE_FLARE;
        return LookHolds::ForParticle;
    } else {
        look.colour = Iridescence(0.00045 * kelvin, timer / 1.7);
    }
    // The opacity follows the timer, from 41 at 250 down to 0 below 6.
    look.colour.A = timer / 6;
    look.fire = look.colour;
    look.pixelMode |= PMODE_BLUR | FIRE_ADD;
    return LookHolds::ForParticle;
}
