/*
 * On an active spark nearby, a charged EMP sends a surge through the whole field and then
 * recharges. The surge visits each electrified particle, may overload it, and rolls for damage in
 * the 5 x 5 square around it. Damage is rolled per source, so an ARAY within reach of five live
 * sparks faces five separate chances. What was wrecked earlier in the pass no longer counts as a
 * source.
 */
#include "simulation/elements/common/Power.h"
#include "simulation/elements/electronics/Electronics.h"

#include <algorithm>

namespace {

constexpr int RechargeFrames = 220;
constexpr int FlashPerPulse = 3;
constexpr int BrightestFlash = 40;

// A switch counts only between off and on, and a wire as head or tail.
bool IsElectrified(const Particle& part) {
    switch (part.type) {
    case PT_SPRK: return true;
    case PT_SWCH: return part.life != PowerOff && part.life != PowerOn;
    case PT_WIRE: return part.ctype >= Element_WIRE::Head;
    default: return false;
    }
}

/// Of an electrified particle: whether it is more than a spark on a plain conductor.
bool IsComponent(const Particle& part) {
    return part.type != PT_SPRK ||
           IsOneOf(part.ctype, PT_PSCN, PT_NSCN, PT_NTCT, PT_PTCT, PT_SWCH, PT_INST);
}

void Scorch(Particle& part, float kelvin) {
    part.temp = ClampTemperature(part.temp + kelvin);
}

// Heat is added after the replacement, so that it lands on the new BREC; if none could be made,
// nothing is heated.
void Wreck(Simulation& sim, const PlacedParticle& victim) {
    if (sim.PartCreate(victim.index, victim.x, victim.y, PT_BREC) >= 0)
        Scorch(victim.part, 1000);
}

// Heating is drawn apart from the change, so both can happen. NTCT is tried only when the first
// change was not drawn: 79/80 of 1/120, about 1 in 122.
void OverloadComponent(Simulation& sim, const PlacedParticle& component) {
    if (rng::OneIn(100))
        Scorch(component.part, 3000);
    if (rng::OneIn(80))
        sim.PartChangeType(component, PT_BREC);
    else if (rng::OneIn(120))
        sim.PartChangeType(component, PT_NTCT);
}

void DamageNearComponent(Simulation& sim, const PlacedParticle& victim, int type) {
    switch (type) {
    case PT_BMTL:
        if (rng::OneIn(280))
            Scorch(victim.part, 3000);
        // Both rolls can succeed, which adds 4000 in all before clamping.
        if (rng::OneIn(160) && sim.PartChangeType(victim, PT_BRMT))
            Scorch(victim.part, 1000);
        break;
    case PT_METL:
        if (rng::OneIn(280))
            Scorch(victim.part, 3000);
        if (rng::OneIn(300))
            sim.PartChangeType(victim, PT_BMTL);
        break;
    case PT_WIFI:
        if (rng::OneIn(8))
            victim.part.temp = rng::Below(9999);
        if (rng::OneIn(16))
            Wreck(sim, victim);
        break;
    }
}

void DamageNearCurrent(Simulation& sim, const PlacedParticle& victim, int type) {
    switch (type) {
    case PT_DLAY:
        // Sets the temperature outright, to a whole 0 to 255 degrees Celsius.
        if (rng::OneIn(70))
            victim.part.temp = rng::Below(256) + ZeroCelsius;
        break;
    case PT_ARAY:
        if (rng::OneIn(60))
            Wreck(sim, victim);
        break;
    case PT_SWCH:
        if (rng::OneIn(100))
            sim.PartChangeType(victim, PT_BREC);
        // The change above may have left no particle, and then there is nothing to heat.
        if (rng::OneIn(100) && victim.part.type)
            Scorch(victim.part, 2000);
        break;
    }
}

void SurgeAt(Simulation& sim, const PlacedParticle& source) {
    // Taken before the overload, which can change the source's type; the damage around it follows
    // from what it was.
    const bool isComponent = IsComponent(source.part);
    if (isComponent)
        OverloadComponent(sim, source);
    for (int x = source.x - 2; x <= source.x + 2; ++x) {
        for (int y = source.y - 2; y <= source.y + 2; ++y) {
            if ((x == source.x && y == source.y) || !InField(x, y) || !sim.pmap[y][x])
                continue;
            // `entry` keeps the type found on arrival. The two damage lists share no type, so a
            // victim is handled by one of them at most.
            const MapEntry entry = sim.pmap[y][x];
            const PlacedParticle victim{sim.parts[entry.Index()], entry.Index(), x, y};
            if (isComponent)
                DamageNearComponent(sim, victim, entry.Type());
            DamageNearCurrent(sim, victim, entry.Type());
        }
    }
}

void SurgeThroughField(Simulation& sim) {
    const auto truncated = [](float position) {
        // Converting a float beyond the range of int is undefined, so the position is clamped
        // first. The bounds reach past the field, and SurgeAt skips cells outside it.
        return static_cast<int>(ClampFloat(position, -FieldWidth, 2 * FieldWidth));
    };
    for (int index = 0; index <= sim.lastActiveIndex; ++index) {
        Particle& part = sim.parts[index];
        if (IsElectrified(part))
            SurgeAt(sim, {part, index, truncated(part.x), truncated(part.y)});
    }
}

} // namespace

Element_EMP::Element_EMP() : Element(FixedSolid(SC_ELEC)) {
    Identifier = "DEFAULT_PT_EMP";
    Name = "EMP";
    Description = "Electromagnetic pulse. Breaks activated electronics.";
    Colour = 0x66AAFF;
    Properties |= PROP_LIFE_DEC;
    Hardness = 3;
    HeatConduct = 121;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_EMP::UpdateFunc(UpdateContext& self) {
    // `life` is the recharge time: sparks do nothing until it has run down from 220 to 0.
    if (self.part.life == 0 && self.AnyNeighbour<2>(IsActiveSpark)) {
        self.part.life = RechargeFrames;
        // Pulses add up: from 0, thirteen give 39 and a fourteenth stops at 40.
        self.sim.empFlash = std::min(self.sim.empFlash + FlashPerPulse, BrightestFlash);
        SurgeThroughField(self.sim);
    }
    return 0;
}

LookHolds Element_EMP::GraphicsFunc(const GraphicsContext& self, Look& look) {
    if (const int life = self.part.life) {
        // At `life` 220 this gives 255, 255, 0, a full yellow; at 100 it gives 150, 150, 100. At 0
        // the element's own colour stays.
        look.colour.R = look.colour.G = std::min(ToInt(life * 1.5), 255);
        look.colour.B = ClampToByte(SaturateToInt(200LL - life));
    }
    return LookHolds::ForParticle;
}
