// What happens between a moving particle and the occupant of the cell it tries to enter.
#include "simulation/MoveRules.h"
#include "simulation/Spectrum.h"
#include "util/Random.h"

#include <algorithm>
#include <cmath>

namespace {

// True about once in `oneIn` calls. A call uses up a random number, so callers test their other
// conditions first.
bool WinsDraw(int oneIn) {
    return rng::Next() < rng::Max / oneIn;
}

/// Fills a free slot, whose `flags`, `tmp2` and `dcolour` stay as they were left.
void EmitPhoton(Simulation& sim, Vec2 position, Vec2 velocity, float temp, int spectrum) {
    // `TakeFreeSlot` gives a negative index when there is no slot left, and then no photon
    // appears.
    const int index = sim.TakeFreeSlot();
    if (index < 0)
        return;
    Particle& photon = sim.parts[index];
    // The right-hand side is built in full before the assignment, so the old `flags`, `tmp2` and
    // `dcolour` can still be read from the slot. `tmp` is not named and therefore does not keep
    // its old value.
    photon = {.type = PT_PHOT,
              .life = PhotonLife,
              .ctype = spectrum,
              .x = position.X,
              .y = position.Y,
              .vx = velocity.X,
              .vy = velocity.Y,
              .temp = temp,
              .flags = photon.flags,
              .tmp2 = photon.tmp2,
              .dcolour = photon.dcolour};
    // Photons are entered in `energyMap` and not in `pmap`, so the matter in the same cell keeps
    // its entry. The position is not checked here: both callers have already found a particle in
    // that cell.
    sim.energyMap[photon.CellY()][photon.CellX()] = {index, PT_PHOT};
}

// Looks the cell up in `pmap`, so it finds only the one particle recorded there. Null means
// outside the field, empty or another type; `InField` has to come first because it guards the
// array access.
const Particle* ParticleOfType(const Simulation& sim, Vec2 position, int type) {
    const int x = CellOf(position.X);
    const int y = CellOf(position.Y);
    const bool found = InField(x, y) && sim.pmap[y][x].Type() == type;
    return found ? &sim.parts[sim.pmap[y][x].Index()] : nullptr;
}

/// Excited GLOW answers a photon with a second one beside it.
void EmitSidePhoton(Simulation& sim, const Particle& source) {
    if (sim.firstFree < 0)
        return;
    const float side = rng::OneIn(2) ? 0.3f : -0.3f;
    // (vy, -vx) is at right angles to the flight, so the new photon starts beside the path. With
    // velocity (3, 0) and side 0.3 the offset is (0, -0.9) before rounding.
    const Vec2 position{Rounded(source.x + side * source.vy), Rounded(source.y - side * source.vx)};
    if (const Particle* glow = ParticleOfType(sim, position, PT_GLOW)) {
        EmitPhoton(sim, position, {source.vx, source.vy}, glow->temp,
                   BandOfTemperature(glow->temp, 0.25f));
    }
}

/// A neutron that outruns the light in glass sheds blue light at an angle.
void EmitGlassPhoton(Simulation& sim, const Particle& source) {
    constexpr float SlowestNeutron = 1.44f;
    constexpr float LightSpeed = 1.269f;
    constexpr int Blue = 0xF80;
    const Vec2 position{source.x, source.y};
    // The glass must be where the neutron stands now, not only in the cell it is entering, so a
    // neutron coming in from outside sheds nothing on its first step.
    const Particle* glass = ParticleOfType(sim, position, PT_GLAS);
    if (sim.firstFree < 0 || !glass || std::hypot(source.vx, source.vy) < SlowestNeutron)
        return;
    const float side = rng::OneIn(2) ? 2.5f : -2.5f;
    // Adding 2.5 times the perpendicular turns the heading by about 68 degrees to one side.
    // Velocity (2, 0) with side 2.5 gives (2, -5), of length 5.39, which the scale brings down to
    // (0.47, -1.18). The speed test above also keeps that length from being zero.
    const Vec2 heading{source.vx + side * source.vy, source.vy - side * source.vx};
    const float scale = LightSpeed / std::hypot(heading.X, heading.Y);
    EmitPhoton(sim, position, {heading.X * scale, heading.Y * scale}, glass->temp, Blue);
}

// The filter's temperature chooses the band and its `tmp` the way to combine it. For spectrum
// 0x0FF and band 0x3E0, And gives 0x0E0, Or 0x3FF and Subtract 0x01F. A `tmp` outside the four
// modes lets the light through unchanged.
int Filtered(int spectrum, const Particle& filter) {
    enum Mode { Set, And, Or, Subtract };
    const int band = FilterBand(filter.temp);
    switch (filter.tmp) {
    case Set: return band;
    case And: return spectrum & band;
    case Or: return spectrum | band;
    case Subtract: return spectrum & ~band;
    default: return spectrum;
    }
}

// Settles a single attempt to move. The constructor looks up the occupant once, and `Settle` then
// picks one outcome: strike, pass through, absorption, staying put or changing places. Members are
// initialised in the order of their declaration, and `entry`, `occupant` and `occupantType` each
// depend on earlier ones, so that order must stay.
class Encounter {
public:
    Encounter(Simulation& owner, const PlacedParticle& placed, int targetX, int targetY)
        : sim(owner),
          mover(placed),
          type(placed.part.type),
          toX(targetX),
          toY(targetY),
          entry(owner.pmap[toY][toX]),
          occupant(owner.parts[entry.Index()]),
          occupantType(entry && IsElementId(occupant.type) ? occupant.type : PT_NONE) {}

    // True means that the mover may enter the target cell. False means that it stays out, whether
    // it was stopped, stored in a portal or killed.
    bool Settle(Move move) {
        if (move == Move::Blocked && !PassesHalfMirror()) {
            Strike();
            return false;
        }
        // A move still Blocked here belongs to a photon that got through the half mirror. Testing
        // `move` again, rather than calling `PassesHalfMirror` twice, keeps it to a single draw.
        if (move == Move::Blocked || move == Move::Share) {
            PassThrough();
            return true;
        }
        // Absorption reads the mover's temperature, so it must come before `PartKill`. It also
        // precedes `IsHeldBack`: a mover that may not leave its cell can still be swallowed.
        if (occupantType && IsAbsorbed()) {
            sim.PartKill(mover.index);
            return false;
        }
        if (IsHeldBack())
            return false;
        if (occupantType)
            type == PT_NEUT ? Penetrate() : Displace();
        return true;
    }

private:
    bool PassesHalfMirror() const {
        // The draw decides only at the surface. A photon already standing in BMTL always goes on,
        // or it would be thrown back at random inside the metal.
        return type == PT_PHOT && ((occupantType == PT_BMTL && WinsDraw(2)) ||
                                   sim.pmap[mover.y][mover.x].Type() == PT_BMTL);
    }

    void Strike() {
        if (!occupantType || !sim.ElementOf(type).Has(TYPE_ENERGY))
            return;
        if (type == PT_PHOT && !sim.legacyHeat)
            ShareHeat();
        // A cloner without a `ctype` learns the particle that hits it; one that already has a
        // `ctype` keeps it.
        if (IsOneOf(type, PT_NEUT, PT_ELEC) && occupant.ctype == PT_NONE &&
            IsOneOf(occupantType, PT_CLNE, PT_PCLN, PT_BCLN, PT_PBCN))
            occupant.ctype = type;
        // Comes last because it may clear the mover's type, and the stored copy should include the
        // heat exchanged above.
        if (occupantType == PT_PRTI)
            EnterPortal();
    }

    void ShareHeat() {
        // These take the photon's full temperature, even if they conduct no heat. The average
        // below then changes nothing for them, whereas another conductor at 300 hit by a photon at
        // 900 leaves both at 600.
        if (IsOneOf(occupantType, PT_COAL, PT_BCOL))
            occupant.temp = mover.part.temp;
        if (!sim.elements[occupantType].HeatConduct || occupantType == PT_FILT ||
            IsOpenHeatSwitch(occupantType, occupant))
            return;
        mover.part.temp = occupant.temp = ClampTemperature((occupant.temp + mover.part.temp) / 2);
    }

    void EnterPortal() {
        // The side of the portal from which the mover comes, one step at most on each axis: a
        // mover at (12, 5) and a portal at (10, 6) give (1, -1). Each side has its own store
        // within the channel.
        const ui::Point side{std::clamp(mover.x - toX, -1, 1), std::clamp(mover.y - toY, -1, 1)};
        const auto direction = std::ranges::find(PortalDirections, side) - PortalDirections.begin();
        occupant.tmp = ChannelOf(occupant.temp);
        // With no free slot the mover is simply blocked and keeps its type. Otherwise the copy is
        // made before the type is cleared, so the stored particle still knows what it is.
        if (Particle* slot = FirstFreeSlot(sim.portalStore[occupant.tmp][direction])) {
            *slot = mover.part;
            // The next frame step reclaims its slot and its cell.
            mover.part.type = PT_NONE;
        }
    }

    void PassThrough() {
        if (type == PT_PHOT)
            ShineThrough();
        else if (type == PT_NEUT && occupantType == PT_GLAS && WinsDraw(10))
            EmitGlassPhoton(sim, mover.part);
        else if (IsOneOf(type, PT_BIZR, PT_BIZRG) && occupantType == PT_FILT)
            mover.part.ctype = FilterBand(occupant.temp);
    }

    void ShineThrough() {
        // A photon's `ctype` is its spectrum, which must not be carried over into the new type.
        const auto become = [&](int radiation) {
            if (sim.PartChangeType(mover, radiation))
                mover.part.ctype = 0;
        };
        switch (occupantType) {
        case PT_GLOW:
            // A `life` above 0 marks GLOW as excited, and it cannot be set off again until that is
            // back at 0.
            if (occupant.life == 0 && WinsDraw(30)) {
                occupant.life = 120;
                EmitSidePhoton(sim, mover.part);
            }
            break;
        case PT_FILT: mover.part.ctype = Filtered(mover.part.ctype, occupant); break;
        case PT_INVIS:
            if (!OpensInvisibleWall(sim.PressureAt(toX, toY)))
                become(PT_NEUT);
            break;
        case PT_BIZR:
        case PT_BIZRG:
        case PT_BIZRS: become(PT_ELEC); break;
        }
    }

    /// Gives the occupant what it gains by absorbing the mover, if it does.
    bool IsAbsorbed() {
        // Half of the given amount is added, so a mover at 400 warms a black hole by 200. For the
        // white holes the amount is measured from `MAX_TEMP`, so an ANAR below that cools them.
        const auto addHeat = [&](float kelvin) {
            if (!sim.legacyHeat)
                occupant.temp = ClampTemperature(occupant.temp + kelvin / 2);
        };
        if (type == PT_NEUT && sim.elements[occupantType].Has(PROP_NEUTABSORB))
            return true;
        switch (occupantType) {
        case PT_VOID:
        case PT_PVOD: return true;
        case PT_BHOL:
        case PT_NBHL: addHeat(mover.part.temp); return true;
        case PT_WHOL:
        case PT_NWHL:
            if (type != PT_ANAR)
                return false;
            addHeat(mover.part.temp - MAX_TEMP);
            return true;
        case PT_DEUT:
            if (type != PT_ELEC)
                return false;
            // The electron is absorbed and the temperature reset even when `life` has reached its
            // limit.
            if (occupant.life < 6000)
                ++occupant.life;
            occupant.temp = MIN_TEMP;
            return true;
        case PT_VIBR:
        case PT_BVBR:
            if (!sim.elements[type].Has(TYPE_ENERGY))
                return false;
            occupant.tmp += 20;
            return true;
        default: return false;
        }
    }

    // These rules hold for an empty target cell too. CNCT that rests on CNCT does not slide off
    // diagonally, nothing leaves a closed hole, and GBMB stays fixed while its `life` runs.
    bool IsHeldBack() const {
        if (type == PT_CNCT && toY > mover.y && sim.pmap[mover.y + 1][mover.x].Type() == PT_CNCT)
            return true;
        if (IsInClosedHole(sim, mover.x, mover.y) && !IsInClosedHole(sim, toX, toY))
            return true;
        return type == PT_GBMB && mover.part.life > 0;
    }

    /// The occupant trades places with whatever the neutron stands on.
    void Penetrate() {
        const auto put = [&](int index, int x, int y) {
            Particle& part = sim.parts[index];
            part.x = float(x);
            part.y = float(y);
            sim.pmap[y][x] = {index, part.type};
        };
        // Read before `put` overwrites either cell. If what lies here cannot be penetrated,
        // nothing is swapped, and the neutron enters the occupied cell all the same.
        const MapEntry under = sim.pmap[mover.y][mover.x];
        if (!under)
            sim.pmap[toY][toX] = {};
        else if (sim.elements[under.Type()].Has(PROP_NEUTPENETRATE))
            put(under.Index(), toX, toY);
        else
            return;
        put(entry.Index(), mover.x, mover.y);
    }

    void Displace() {
        sim.pmap[toY][toX] = {};
        // The occupant moves by the reverse of the mover's step: with the mover at (10, 10) and
        // the target at (10, 11), its y falls by 1. If that takes it out of the field, it gets no
        // map entry.
        occupant.x = Rounded(occupant.x + float(mover.x - toX));
        occupant.y = Rounded(occupant.y + float(mover.y - toY));
        const int x = occupant.CellX();
        const int y = occupant.CellY();
        if (InField(x, y))
            sim.pmap[y][x] = {entry.Index(), occupantType};
    }

    Simulation& sim;
    const PlacedParticle& mover;
    int type;
    int toX;
    int toY;
    MapEntry entry;
    Particle& occupant; ///< to be used only when there is an `occupantType`
    int occupantType;
};

} // namespace

bool Simulation::SettleEncounter(const PlacedParticle& mover, int toX, int toY, Move move) {
    return Encounter(*this, mover, toX, toY).Settle(move);
}
