/*
 * Lets flames, lava and sparks act on the cells within two of them. UpdateFunc remembers the type
 * it began with, lets a dying flame burn out, and then scorches the neighbours by that remembered
 * type: thermite, coal and other fuels each in their own way. When heat is not simulated,
 * BurnNeighbours adds melting and quenching, and reads the type afresh, as burning out may have
 * changed it.
 */
#include "simulation/elements/explosives/Explosives.h"

#include "graphics/Graphics.h"
#include "simulation/elements/common/Burning.h"

namespace {

bool IsFlame(int type) {
    return IsOneOf(type, PT_FIRE, PT_PLSM);
}

bool IsShelteredByWall(const Simulation& sim, const Neighbour& other) {
    return !IsOneOf(sim.wallMap.AtCell(other.x, other.y), WL_NONE, WL_STREAMLINE);
}

// The cases are tried in order: plasma made from noble gas turns back to it, a flame that carries
// both gas flags leaves distilled water, and fire below 625 K becomes smoke. A flame that fits
// none is left as it is.
void BurnOut(const UpdateContext& self) {
    constexpr float SmokesBelow = 625.0f;
    constexpr int BothGases = BurnsHydrogen | BurnsOxygen;
    Particle& flame = self.part;
    if (flame.type == PT_PLSM && flame.ctype == PT_NBLE) {
        if (self.Become(PT_NBLE))
            flame.life = 0;
    } else if ((flame.tmp & BothGases) == BothGases) {
        if (self.Become(PT_DSTW)) {
            flame.life = 0;
            flame.ctype = PT_FIRE;
        }
    } else if (flame.type == PT_FIRE && flame.temp < SmokesBelow) {
        const Survivor smoke(self.Become(PT_SMKE), flame);
        smoke->life = rng::Between(250, 269);
    }
}

// The pressure is the air's, not the particle's, so it rises whether or not LAVA is enabled.
void LightThermite(Simulation& sim, const Neighbour& thermite) {
    const bool burnsToMetal = rng::OneIn(500);
    const bool melted = sim.PartChangeType(thermite, PT_LAVA);
    if (burnsToMetal)
        sim.PressureAt(thermite.x, thermite.y) += 50.0f;
    if (!melted)
        return;
    thermite.part.temp = 3500.0f;
    // One piece in 500 turns to molten BMTL with a burst of pressure; the rest become molten
    // thermite.
    if (burnsToMetal) {
        thermite.part.ctype = PT_BMTL;
    } else {
        thermite.part.ctype = PT_THRM;
        thermite.part.life = 400;
        thermite.part.tmp = 20;
    }
}

// Flames light coal with a chance of one in 500. Molten iron has the same chance to use the coal
// up and become molten METL.
void HeatCoal(const UpdateContext& self, int source, const Neighbour& coal) {
    if (IsFlame(source)) {
        if (CanCoalCatch(coal.part) && rng::OneIn(500))
            coal.part.life = CoalLit;
    } else if (source == PT_LAVA && self.part.ctype == PT_IRON && rng::OneIn(500)) {
        self.part.ctype = PT_METL;
        self.sim.PartKill(coal.index);
    }
}

bool CanLight(int source, int fuel) {
    if (source == PT_SPRK)
        return !IsOneOf(fuel, PT_RBDM, PT_LRBD, PT_INSL);
    return source != PT_PHOT || fuel != PT_INSL;
}

// Out of line, so that the walk over a lake of lava stays a tight loop.
[[gnu::noinline]] void Scorch(const UpdateContext& self, int source, int dx, int dy) {
    // The dereference relies on the caller, which has found the cell to hold a scorched type and
    // so not to be empty.
    const Neighbour other = *self.NeighbourAt(dx, dy);
    if (IsShelteredByWall(self.sim, other))
        return;
    if (other.type == PT_THRM && (IsFlame(source) || source == PT_LAVA))
        return LightThermite(self.sim, other);
    if (IsOneOf(other.type, PT_COAL, PT_BCOL))
        HeatCoal(self, source, other);
    if (CanLight(source, other.type))
        TryToSetAlight(self, other);
}

// BurnNeighbours spares these from flames only, so lava can still melt them.
bool WithstandsFlames(int type) {
    return IsOneOf(type, PT_METL, PT_IRON, PT_ETRD, PT_PSCN, PT_NSCN, PT_NTCT, PT_PTCT, PT_BMTL,
                   PT_BRMT, PT_SALT, PT_INWR);
}

bool GivesWayToHeat(const Simulation& sim, const Neighbour& other) {
    // At least 1, so matter can melt in a vacuum too. Pressure 5 and Meltable 10 give 50 against a
    // draw of 0 to 999, a 5% chance.
    const long long pressure = std::max(1, ToInt(sim.PressureAt(other.x, other.y)));
    return pressure * sim.elements[other.type].Meltable > rng::Below(1000);
}

void MeltToLava(Simulation& sim, const Neighbour& other) {
    const Survivor lava(sim.PartChangeType(other, PT_LAVA), other.part);
    // `other.type` still holds the type from before the change, so ctype records what melted: BRMT
    // as BMTL, sand as glass, anything else as itself.
    lava->ctype = other.type == PT_BRMT ? PT_BMTL : other.type == PT_SAND ? PT_GLAS : other.type;
    lava->life = rng::Between(240, 359);
}

void SetToStone(const UpdateContext& lava, int ctype) {
    if (lava.Become(PT_STNE)) {
        lava.part.life = 0;
        lava.part.ctype = ctype;
    }
}

/// Thaws ice or boils water away, and tells whether that put out a fire.
bool Quench(const UpdateContext& self, int source, const Neighbour& other) {
    const bool isIce = IsOneOf(other.type, PT_ICEI, PT_SNOW);
    if (!isIce && !IsOneOf(other.type, PT_WATR, PT_DSTW, PT_SLTW))
        return false;

    // Water is removed, while ice turns to water, unless its particle is already gone and has type
    // 0.
    if (!isIce)
        self.sim.PartKill(other.index);
    else if (other.part.type)
        other.part.type = PT_WATR; // the map goes on showing ice for the rest of the frame

    if (source == PT_LAVA)
        SetToStone(self, isIce ? self.part.ctype : 0);
    else if (source == PT_FIRE)
        self.Die();
    return source == PT_FIRE;
}

} // namespace

Element_FIRE::Element_FIRE() : Element(Flame()) {
    Identifier = "DEFAULT_PT_FIRE";
    Name = "FIRE";
    Description = "Ignites flammable materials. Heats air.";
    Colour = 0xFF1000;
    Falldown = FALL_RIDUVA;
    Temperature = 695.15f;
    HighTemperature = 2773.0f;
    HighTemperatureTransition = PT_PLSM;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_FIRE::UpdateFunc(UpdateContext& self) {
    // A flame that burns out still lights its surroundings once more.
    const int source = self.part.type;
    if (self.part.life <= 1 && IsFlame(source))
        BurnOut(self);

    // By the type alone, which is false for an empty cell: most cells around a flame hold
    // nothing it acts on, and a test that seldom passes costs next to nothing.
    self.ForEachOffset<2>([&](int dx, int dy) {
        if (self.sim.FactsOf(self.EntryAt(dx, dy).Type()).isScorched)
            Scorch(self, source, dx, dy);
    });

    if (self.sim.legacyHeat)
        BurnNeighbours(self);
    return 0;
}

void Element_FIRE::BurnNeighbours(UpdateContext& self) {
    const int source = self.part.type;
    if (source == PT_SPRK)
        return;
    self.AnyNeighbour<2>([&](Neighbour other) {
        if (IsShelteredByWall(self.sim, other) || (IsFlame(source) && WithstandsFlames(other.type)))
            return false;
        if (self.sim.elements[other.type].Meltable && GivesWayToHeat(self.sim, other)) {
            // Lava with no life left sets to stone instead of melting its neighbour, and the walk
            // ends there.
            if (source == PT_LAVA && self.part.life <= 0) {
                SetToStone(self, 0);
                return true;
            }
            MeltToLava(self.sim, other);
        }
        return Quench(self, source, other);
    });
}

LookHolds Element_FIRE::GraphicsFunc(const GraphicsContext& self, Look& look) {
    static const std::vector<Pixel> flameGradient = ::Graphics::GenerateGradient(
        {{0.0f, 0x000000}, {0.5f, 0x60300F}, {0.9f, 0xDFBF6F}, {1.0f, 0xAF9F0F}}, FlameShades);
    return ShadeFlame(look, flameGradient, self.part.life, FIRE_ADD);
}
