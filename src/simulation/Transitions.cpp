/*
 * Carries out the changes of element that heat, cold and pressure bring about. For heat and cold,
 * a special transition is first resolved into a target from the particle's type, ctype and
 * temperature; then one shared routine applies it, setting ctype and life, changing the type and
 * finishing flames and lava. Targets outside the element ids leave the particle as it is. Strain
 * and detonation change the type directly.
 */
#include "simulation/Transitions.h"

#include "util/Random.h"

namespace {

constexpr float TungstenMeltsAt = 3695.0f;
constexpr float StoneSetsAt = 973.0f;

int ResolveMelting(const Simulation& sim, Particle& part, float felt) {
    switch (part.type) {
    case PT_ICEI:
    case PT_SNOW: {
        const int thawed = part.ctype;
        const Element& liquid = sim.ElementOf(thawed);
        // Without this, ice could thaw into a liquid that is still cold enough to freeze again.
        if (liquid.LowTemperatureTransition == part.type && part.temp <= liquid.LowTemperature)
            return NoTransition;
        part.ctype = PT_NONE;
        part.life = 0;
        return thawed;
    }
    case PT_SLTW: return rng::OneIn(4) ? PT_SALT : PT_WTRV;
    case PT_BRMT:
        if (part.ctype != PT_TUNG)
            return PT_LAVA;
        if (felt <= TungstenMeltsAt)
            return NoTransition;
        // So that the lava remembers tungsten.
        part.type = PT_TUNG;
        return PT_LAVA;
    default: return NoTransition;
    }
}

bool StaysMolten(const Simulation& sim, int solid, float temp) {
    if (solid == PT_TUNG)
        return temp > TungstenMeltsAt;
    // ResolveFreezing turns molten thermite into PT_BMTL, so it stays lava while that metal would
    // itself be molten.
    if (solid == PT_THRM && temp >= sim.elements[PT_BMTL].HighTemperature)
        return true;
    if (IsOneOf(solid, PT_VIBR, PT_BVBR) && temp >= ZeroCelsius)
        return true;
    const Element& element = sim.elements[solid];
    const bool melts = element.HighTemperatureTransition == PT_LAVA;
    // An element that does not melt into lava has no melting point to go by, so 973 serves
    // instead: at 1000 it stays molten, at 900 it sets.
    return temp >= (melts ? element.HighTemperature : StoneSetsAt);
}

int ResolveFreezing(const Simulation& sim, Particle& part) {
    if (part.type == PT_WTRV)
        return part.temp < 273.0f ? PT_RIME : PT_DSTW;
    if (part.type != PT_LAVA)
        return NoTransition;

    const int solid = part.ctype;
    if (!IsElementId(solid) || solid == PT_LAVA)
        return part.temp < StoneSetsAt ? PT_STNE : NoTransition;
    if (StaysMolten(sim, solid, part.temp))
        return NoTransition;
    part.ctype = PT_NONE;
    if (!IsOneOf(solid, PT_THRM, PT_PLUT))
        return solid;
    part.tmp = 0;
    // Plutonium becomes lava again. ChangeState then writes PT_LAVA into ctype, so from there on
    // it sets as stone below 973.
    return solid == PT_THRM ? PT_BMTL : PT_LAVA;
}

/// What the lava of an element sets into.
int Recast(int molten) {
    switch (molten) {
    case PT_BRMT: return PT_BMTL;
    case PT_SAND:
    case PT_BGLA: return PT_GLAS;
    case PT_PQRT: return PT_QRTZ;
    default: return molten;
    }
}

bool ChangeState(Simulation& sim, const PlacedParticle& self, int target) {
    if (target < 0 || target >= PT_NUM)
        return false;
    Particle& part = self.part;
    const int old = part.type;
    // The old type is lost in the change, so it is kept here. Melting sand stores PT_SAND, which
    // Recast turns into PT_GLAS below, and the lava later sets as glass.
    if (IsOneOf(target, PT_ICEI, PT_LAVA, PT_SNOW))
        part.ctype = old;
    if (target != PT_ICEI || old != PT_FRZW)
        part.life = 0;
    if (sim.elements[target].State == ST_GAS && sim.elements[old].State != ST_GAS)
        sim.PressureAt(self.x, self.y) += 0.5f;

    // The particle may have been killed here, so its fields are left alone, yet the caller is
    // still told of a change.
    if (!sim.PartChangeType(self, target))
        return true;
    if (IsOneOf(target, PT_FIRE, PT_PLSM, PT_HFLM))
        part.life = FreshFlameLife();
    if (target == PT_LAVA) {
        part.ctype = Recast(part.ctype);
        TendLava(part);
    }
    return true;
}

} // namespace

bool ChangeByHeat(Simulation& sim, PlacedParticle self, int transition, float felt) {
    const bool isSpecial = transition == SpecialTransition;
    return ChangeState(sim, self, isSpecial ? ResolveMelting(sim, self.part, felt) : transition);
}

bool ChangeByCold(Simulation& sim, PlacedParticle self, int transition) {
    const bool isSpecial = transition == SpecialTransition;
    return ChangeState(sim, self, isSpecial ? ResolveFreezing(sim, self.part) : transition);
}

void ChangeByStrain(Simulation& sim, PlacedParticle self, int transition, float strain) {
    Particle& part = self.part;
    int target = transition;
    if (target == SpecialTransition && part.type == PT_BMTL) {
        const bool isRusty = part.tmp == 1;
        // A strain of 2.0 breaks rusty metal but not sound metal.
        if (strain > (isRusty ? 1.0f : 2.5f))
            target = PT_BRMT;
    }
    if (target >= PT_NUM)
        return;
    part.life = 0;
    if (sim.PartChangeType(self, target) && target == PT_FIRE)
        part.life = FreshFlameLife();
}

void Detonate(Simulation& sim, PlacedParticle self) {
    Particle& part = self.part;
    // Has to be read before the type becomes PT_FIRE. A flammability of 1000 adds 500 degrees to
    // the temperature of fire.
    const int heat = sim.elements[part.type].Flammable / 2;
    part.life = rng::Between(180, 259);
    part.temp = ClampTemperature(float(heat) + sim.elements[PT_FIRE].Temperature);
    sim.PartChangeType(self, PT_FIRE);
    sim.PressureAt(self.x, self.y) += 0.25f;
}

void TendLava(Particle& lava) {
    // One unit of life for every 7 degrees above 700: 1400 gives 100, and from 3500 on it stays at
    // 400.
    const float life = Rounded(Rounded(lava.temp - 700.0f) * 0.14285715f);
    lava.life = static_cast<int>(ClampFloat(life, 0, 400));
    // Each call uses up one step of tmp and resets the heat, so a tmp of 3 holds the temperature
    // for three calls.
    if (lava.tmp > 0 && IsOneOf(lava.ctype, PT_THRM, PT_PLUT)) {
        --lava.tmp;
        lava.temp = lava.ctype == PT_THRM ? 3500.0f : MAX_TEMP;
    }
}
