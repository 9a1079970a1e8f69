#include "simulation/elements/liquids/Liquids.h"

#include "simulation/elements/common/Shading.h"
#include "simulation/elements/gases/Gases.h"

namespace {

constexpr int CalmShade = 20;

void Fizz(const UpdateContext& self, float pressure) {
    if (self.Become(PT_CO2))
        self.part.ctype = Element_CO2::FromCarbonatedWater;
    self.Pressure() += pressure;
}

void Sparkle(int& shade) {
    if (shade != CalmShade)
        shade += shade < CalmShade ? 1 : -1;
    else if (rng::OneIn(200))
        shade = rng::Below(2 * CalmShade);
}

/// Bubbles form on grains after a delay, and at once on any solid that is not perfectly smooth.
/// The solid's chance is weighed in double precision: in single, a pressure a hair below zero
/// rounds 2 - p down to 2 and loses the draw of 2.
void SeedBubbles(const UpdateContext& self, const Neighbour& other) {
    const Element& element = self.sim.elements[other.type];
    if (element.Has(TYPE_PART) && rng::OneIn(83))
        self.part.tmp = rng::Below(25);
    else if (element.Has(TYPE_SOLID) && !IsOneOf(other.type, PT_DMND, PT_GLAS) &&
             double(rng::Below(6667)) < Rounded(2.0 - self.Pressure()))
        Fizz(self, 0.2f);
}

/// A neighbour whose turn is still to come will count down once more, so both burst together.
void JoinCountdown(const UpdateContext& self, const Neighbour& other) {
    const int lag = other.index > self.index;
    if (!self.part.tmp && other.part.tmp)
        self.part.tmp = other.part.tmp - lag;
    else if (self.part.tmp && !other.part.tmp)
        other.part.tmp = self.part.tmp + lag;
}

} // namespace

Element_CBNW::Element_CBNW() : Element(Liquid()) {
    Identifier = "DEFAULT_PT_CBNW";
    Name = "BUBW";
    Description = "Carbonated water. Slowly releases CO2.";
    Colour = 0x2030D0;
    Properties |= PROP_CONDUCTS | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
    Temperature = 293.15f;
    LowTemperature = 273.15f;
    LowTemperatureTransition = PT_ICEI;
    HighTemperature = 373.0f;
    HighTemperatureTransition = PT_WTRV;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

// `tmp` counts down to a burst of gas, and `tmp2` is the shade of the bubbles.
int Element_CBNW::UpdateFunc(UpdateContext& self) {
    if (self.Pressure() <= -0.5f || (self.Pressure() <= 3.0f && rng::OneIn(4000)))
        Fizz(self, 0.5f);
    Sparkle(self.part.tmp2);
    if (self.part.tmp > 0) {
        if (self.part.tmp == 1 && !rng::OneIn(4))
            Fizz(self, 0.2f);
        --self.part.tmp;
    }

    const bool boiledAway = self.AnyNeighbour<1>([&](Neighbour other) {
        if (!self.part.tmp)
            SeedBubbles(self, other);
        if (other.type == PT_CBNW)
            JoinCountdown(self, other);
        else if (IsOneOf(other.type, PT_RBDM, PT_LRBD) && Element_WATR::IsWarmForRubidium(self))
            Element_WATR::ReactWithRubidium(self, 166);
        return other.type == PT_FIRE && Element_WATR::Douse(self, other, 50);
    });
    return boiledAway ? self.Die() : 0;
}

LookHolds Element_CBNW::GraphicsFunc(const GraphicsContext& self, Look& look) {
    const int shade = self.part.tmp2 - CalmShade;
    Tint(look, shade, 2 * shade, 8 * shade);
    return LookHolds::ForParticle;
}
