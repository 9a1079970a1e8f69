// A spark sits on a conductor, which it keeps in `ctype`. Here is what it does to that conductor.
#include "simulation/elements/common/Burning.h"
#include "simulation/elements/electronics/Conduction.h"
#include "simulation/elements/electronics/Electronics.h"
#include "simulation/elements/explosives/Explosives.h"

#include <algorithm>
#include <cmath>

namespace {

/// The frames for which a conductor takes no new spark.
int RestAfterSpark(int conductor) {
    switch (conductor) {
    case PT_WATR: return 64;
    case PT_SLTW: return 54;
    case PT_SWCH: return Element_SWCH::Warming;
    default: return 4;
    }
}

// Ends a spark whose life has run out and gives the cell back to its conductor. The materials
// listed here are first reset to RoomTemperature, so they keep none of the spark's heat; others
// keep theirs.
void BurnOutSpark(const UpdateContext& self) {
    if (IsOneOf(self.part.ctype, PT_WATR, PT_SLTW, PT_PSCN, PT_NSCN, PT_ETRD, PT_INWR))
        self.part.temp = RoomTemperature;
    // A ctype that is no enabled element cannot be restored, so METL takes its place, with the
    // default rest of 4.
    const int conductor = self.sim.IsEnabledElement(self.part.ctype) ? self.part.ctype : PT_METL;
    EndSpark(self.sim, self, conductor, RestAfterSpark(conductor));
}

/// Tells whether it arced.
bool ArcToNearestElectrode(const UpdateContext& self) {
    constexpr int ArcSparkLife = 9;
    Simulation& sim = self.sim;
    const int index = sim.NearestOfType(self.index, PT_ETRD);
    if (index < 0)
        return false;
    Particle& part = sim.parts[index];
    const PlacedParticle electrode{part, index, part.CellX(), part.CellY()};
    if (self.IsInsulatedFrom(electrode))
        return false;
    sim.PartLine(self.x, self.y, electrode.x, electrode.y, PT_PLSM);
    EndSpark(sim, self, PT_ETRD, ElectrodeRest);
    sim.Spark(electrode, ArcSparkLife);
    return true;
}

void IoniseNobleGas(const UpdateContext& self) {
    Particle& gas = self.part;
    gas.life = rng::Between(50, 199);
    if (self.Become(PT_PLSM)) {
        // This tests the heat of the gas before it is overwritten with 3500 below.
        if (gas.temp > 5273.15f)
            gas.tmp |= MadeByFusion;
        gas.temp = 3500;
    }
    self.Pressure() += 1;
}

void Electrolyse(const UpdateContext& self) {
    self.ForEachNeighbour<1>([&](Neighbour other) {
        if (!IsOneOf(other.type, PT_WATR, PT_DSTW, PT_SLTW))
            return;
        // Draw 0 gives oxygen, 1 and 2 give hydrogen, and 3 to 99 nothing: a 3% chance, with two
        // H2 for each O2 on average, as in water.
        if (const int draw = rng::Below(100); draw < 3)
            self.sim.PartChangeType(other, draw == 0 ? PT_O2 : PT_H2);
    });
}

void ThrowCoilBolt(const UpdateContext& self, int dx, int dy) {
    constexpr double AngleScale = 114.59155902616465;
    Particle& coil = self.part;
    const int charge = coil.tmp;
    // A bolt needs an empty cell next to the coil and a charge of at least 5. The odds fall with
    // the square of the charge: one in 7 at 5, one in 4506 at 300.
    if (self.EntryAt(dx, dy) || charge <= 4 || !rng::OneIn(charge * charge / 20 + 6))
        return;
    Particle* bolt = self.CreateAt(2 * dx, 2 * dy, PT_LIGH);
    if (!bolt)
        return;
    bolt->life = charge / 7 + rng::Below(charge / 15 + 2);
    bolt->temp = 0.4f * (bolt->life * charge);
    bolt->tmp2 = 1;
    bolt->tmp = ToInt(Rounded(Rounded(std::atan2(-dy, dx)) * AngleScale));

    coil.life = std::min(coil.life, 60);
    coil.temp -= coil.temp * 0.2f + 2 * charge;
    float& pressure = self.Pressure();
    // Moves the pressure towards zero by at most 0.5 and never past it: 2 becomes 1.5, and 0.3
    // becomes 0.
    pressure -= std::clamp(pressure, -0.5f, 0.5f);
}

void DischargeCoil(const UpdateContext& self) {
    constexpr int HighestCharge = 300;
    // The cap comes before the walk, since ThrowCoilBolt squares the charge in an int.
    self.part.tmp = std::min(self.part.tmp, HighestCharge);
    self.ForEachOffset<1>([&](int dx, int dy) { ThrowCoilBolt(self, dx, dy); });
}

/// Gives the conductor that the rest of the turn goes by.
int ActOnOwnConductor(UpdateContext& self) {
    Particle& spark = self.part;
    const int conductor = spark.ctype;
    const bool isLastFrame = spark.life == 1;
    switch (conductor) {
    case PT_NTCT:
    case PT_PTCT: Element_NTCT::UpdateFunc(self); break;
    case PT_ETRD:
        // Having arced, it finishes its turn as a spark that belongs to no conductor.
        if (isLastFrame && ArcToNearestElectrode(self))
            return PT_NONE;
        break;
    case PT_NBLE:
        if (isLastFrame && spark.tmp != 1)
            IoniseNobleGas(self);
        break;
    case PT_IRON: Electrolyse(self); break;
    case PT_TESC: DischargeCoil(self); break;
    case PT_TUNG:
        // A turn adds 5.5 on average and stops adding at 3595, so this step alone ends below 3610,
        // short of the 3695 above which TUNG can melt.
        if (spark.temp < 3595.0f)
            spark.temp += rng::Between(-4, 15);
        break;
    }
    return conductor;
}

} // namespace

Element_SPRK::Element_SPRK() : Element(FixedSolid(SC_ELEC)) {
    Identifier = "DEFAULT_PT_SPRK";
    Name = "SPRK";
    Description = "Electricity. The basis of all electronics in TML, travels along wires and other "
                  "conductive elements.";
    Colour = 0xFFFF80;
    Properties |= PROP_LIFE_DEC;
    HotAir = 0.001f;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_SPRK::UpdateFunc(UpdateContext& self) {
    // In FIRE's update a spark skips both BurnOut, which takes flames only, and BurnNeighbours, so
    // all it does there is light its surroundings.
    Element_FIRE::UpdateFunc(self);
    if (self.part.life <= 0) {
        BurnOutSpark(self);
        return 0;
    }
    if (self.part.ctype == PT_SPRK)
        return self.Die();
    // Ionised gas and an electrode that arced go on by the spark they were.
    const int life = self.part.life;
    const int conductor = ActOnOwnConductor(self);
    ConductSpark(self, {conductor, life});
    return 0;
}

LookHolds Element_SPRK::GraphicsFunc(const GraphicsContext&, Look& look) {
    look.fire = {170, 200, 220, 80};
    look.pixelMode |= FIRE_ADD;
    return LookHolds::ForElement;
}
