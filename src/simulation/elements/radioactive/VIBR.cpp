/*
 * Soaks up heat, pressure and energy particles until it holds too much, then counts down to a
 * burst. With `life` at zero, UpdateFunc stores energy; above 1000 it arms the countdown, which
 * PROP_LIFE_DEC runs down. While armed it leaks heat and later sparks, and at 1 it either bursts
 * into exotic matter or, if defused, starts afresh. Contact with neighbours and the sharing of
 * energy follow in the same update, so the choice between armed and storing behaviour rests on
 * `life` as it stands by then.
 */
#include "simulation/elements/radioactive/Radioactive.h"

#include "simulation/MoveRules.h"
#include "simulation/elements/common/Scatter.h"
#include "simulation/elements/common/Shading.h"

#include <algorithm>
#include <cmath>

// `tmp` is the stored energy, `life` the countdown once it is armed, and `tmp2` is set when it has
// been defused.
namespace {

constexpr int VibraniumCapacity = 1000;
constexpr int VibraniumCountdown = 750;

bool IsVibranium(int type) {
    return IsOneOf(type, PT_VIBR, PT_BVBR);
}

/// One draw picks a cell of the 7 x 7 square, which may be the particle's own.
std::optional<Neighbour> DrawWithinThree(const UpdateContext& self) {
    // Both coordinates come from different bits of one number: 100 gives 100 % 7 - 3 = -1 across
    // and 12 % 7 - 3 = 2 down.
    const int draw = rng::Next();
    return self.NeighbourAt(draw % 7 - 3, (draw >> 3) % 7 - 3);
}

// Trades 3 degrees for one unit of energy outside a band 3 degrees wide around freezing, so a
// single step cannot overshoot to the far side. Cold and negative pressure draw energy out, which
// can push `tmp` below zero until UpdateFunc raises it.
void StoreEnergy(const UpdateContext& self) {
    Particle& part = self.part;
    if (part.temp > 274.65f) {
        ++part.tmp;
        part.temp -= 3;
    } else if (part.temp < 271.65f) {
        --part.tmp;
        part.temp += 3;
    }
    if (self.Pressure() > 2.5f) {
        part.tmp += 7;
        self.Pressure() -= 1;
    } else if (self.Pressure() < -2.5f) {
        part.tmp -= 2;
        self.Pressure() += 1;
    }
    if (part.tmp > VibraniumCapacity)
        part.life = VibraniumCountdown;
}

void LeakSpark(const UpdateContext& self) {
    const int draw = rng::Next();
    const auto other = self.NeighbourAt(draw % 3 - 1, (draw >> 2) % 3 - 1);
    // A conductor with life left is passed over, so only an idle one is sparked.
    if (other && other->type != PT_BREC && !other->part.life &&
        self.sim.elements[other->type].Has(PROP_CONDUCTS))
        self.sim.Spark(*other);
}

void LeakHeat(const UpdateContext& self) {
    const auto other = DrawWithinThree(self);
    if (!other || IsVibranium(other->type) || !self.sim.elements[other->type].HeatConduct ||
        IsOpenHeatSwitch(other->type, other->part))
        return;
    // Gives the whole store to one neighbour, 3 degrees per unit: 1000 units add 3000 degrees. The
    // store is then emptied, so the same energy is not paid out twice.
    other->part.temp += 3 * float(self.part.tmp);
    self.part.tmp = 0;
}

void BurstIntoExoticMatter(const UpdateContext& self) {
    const int draw = rng::Next();
    // Takes two bits of the draw, 0 to 3, and shifts them to -1 to 2, so debris can land one cell
    // further right or down than left or up. The shifts 4 to 12 use separate bits.
    const auto offset = [&](int shift) { return (draw >> shift & 3) - 1; };
    const auto heat = [](Particle* debris) {
        if (debris)
            debris->temp = 7000.0f;
    };
    const Survivor exotic(self.Replace(self, PT_EXOT), self.part);
    exotic->tmp2 = rng::Below(1000);
    heat(ForceParticle(self.sim, self.x + offset(4), self.y + offset(6), PT_ELEC));
    heat(ForceParticle(self.sim, self.x + offset(8), self.y + offset(10), PT_PHOT));
    heat(self.CreateAt(offset(12), rng::Between(-1, 1), PT_BREC));
    if (self.part.type)
        self.part.temp = 9000.0f;
    self.Pressure() += 50.0f;
}

// The countdown keeps running; the flag only changes what happens when it reaches 1.
void Defuse(Particle& vibranium) {
    vibranium.tmp2 = 1;
    vibranium.tmp = 0;
}

void TouchWhileArmed(const UpdateContext& self, const Neighbour& other) {
    if (other.type == PT_HFLM) {
        Defuse(self.part);
    } else if (IsVibranium(other.type)) {
        // An armed particle pushes idle neighbours towards their own limit, 45 units per update,
        // so one countdown can set off the next.
        if (!other.part.life)
            other.part.tmp += 45;
        else if (self.part.tmp2 && self.part.life > 75 && !rng::OneIn(2)) {
            // A defused particle passes that on, and gives up its own energy for it.
            other.part.tmp2 = 1;
            self.part.tmp = 0;
        }
    }
}

void TouchWhileStoring(const UpdateContext& self, const Neighbour& other) {
    if (other.type == PT_EXOT && rng::OneIn(25)) {
        self.Replace(self, PT_EXOT);
    } else if (self.sim.elements[other.type].Has(TYPE_ENERGY)) {
        self.part.tmp += 20;
        self.sim.PartKill(other.index);
    }
}

void ShareStoredEnergy(const UpdateContext& self) {
    for (int attempt = 0; attempt < 9; ++attempt) {
        const auto other = DrawWithinThree(self);
        // Energy flows only towards a lower store, so an empty cell, its own cell, another type or
        // a fuller neighbour merely uses up one try.
        if (!other || !(other->dx || other->dy) || !IsVibranium(other->type) ||
            other->part.tmp >= self.part.tmp)
            continue;
        // Subtracts in long long so that stores far apart cannot overflow. Stores of 100 and 31
        // move 34 and end at 66 and 65, so the giver never drops below the taker.
        const int half = int((static_cast<long long>(self.part.tmp) - other->part.tmp) / 2);
        other->part.tmp += half;
        self.part.tmp -= half;
        return;
    }
}

} // namespace

Element_VIBR::Element_VIBR() : Element(FixedSolid(SC_NUCLEAR)) {
    Identifier = "DEFAULT_PT_VIBR";
    Name = "VIBR";
    Description = "Vibranium. Stores energy and releases it in violent explosions.";
    Colour = 0x005000;
    Properties |= PROP_LIFE_DEC;
    AirLoss = 0.85f;
    Hardness = 0;
    Temperature = 273.15f;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_VIBR::UpdateFunc(UpdateContext& self) {
    Particle& part = self.part;
    if (!part.life) {
        StoreEnergy(self);
    } else if (part.life < 500) {
        // Leaks begin in stages: nothing for the first part of the 750 count, heat below 500, and
        // sparks as well below 300.
        if (part.life < 300)
            LeakSpark(self);
        LeakHeat(self);
    }
    if (part.life == 1) {
        if (!part.tmp2) {
            BurstIntoExoticMatter(self);
            // Leaves at once, because the particle has been replaced and the vibranium steps below
            // must not run on it.
            return 1;
        }
        // Defused vibranium loses its flag along with its energy, so it can charge and arm again.
        part.tmp = part.tmp2 = 0;
        part.temp = ZeroCelsius;
    }

    self.ForEachNeighbour<1, Layer::OrdinaryFirst>([&](Neighbour other) {
        if (part.life)
            TouchWhileArmed(self, other);
        else
            TouchWhileStoring(self, other);
        // The type test keeps further ANAR neighbours from lowering the pressure again once the
        // particle has turned.
        if (other.type == PT_ANAR && part.type != PT_BVBR) {
            self.Become(PT_BVBR);
            self.Pressure() -= 1;
        }
    });
    ShareStoredEnergy(self);
    // Comes after the sharing, so energy lost to cold or negative pressure does not carry over as
    // a debt into the next update.
    part.tmp = std::max(part.tmp, 0);
    return 0;
}

LookHolds Element_VIBR::GraphicsFunc(const GraphicsContext& self, Look& look) {
    const int percent = self.part.tmp / (VibraniumCapacity / 100);
    if (percent >= 100 || self.part.life) {
        // The elapsed time runs from 0 to 750 and enters the sine through an exponential, so the
        // pulse quickens as the burst nears. Defused particles pulse towards blue, the others
        // towards green.
        const float elapsed = float(VibraniumCountdown) - float(self.part.life);
        const int pulse = ToInt(Rounded(std::abs(std::sin(std::exp(elapsed / 170))) * 200));
        look.colour = self.part.tmp2 ? Rgba{pulse, pulse, 255} : Rgba{pulse, 255, pulse};
        look.fire = look.colour.WithAlpha(90);
        look.pixelMode = FIRE_BLEND;
    } else {
        const float charge = float(percent);
        Tint(look, UpTo(255, 2 * charge), UpTo(175, 2 * charge), UpTo(255, 2 * charge));
        look.fire = {look.colour.R / 2, look.colour.G / 2, look.colour.B / 2,
                     UpTo(60, 0.6f * charge)};
        look.pixelMode |= FIRE_BLEND;
    }
    return LookHolds::ForParticle;
}
