/*
 * Decides what one spark does to the 5 x 5 square around it in a single turn. For each neighbour,
 * ControlBySpark first switches or heats it and says whether a spark may follow; then
 * SparkPassesTo checks the pair of conductors, and PassSpark delivers. A spark on an electrode
 * also has a later path, HandArcOver. The rules read the conductor and `life` from SparkTurn,
 * because the particle itself may change during the turn.
 */
#include "simulation/elements/electronics/Conduction.h"

#include "simulation/elements/common/Power.h"
#include "simulation/elements/powered/Powered.h"

namespace {

/// Above this NTCT conducts, and below it PTCT.
constexpr float ThermistorGate = 373.0f;
/// What a spark on METL heats a thermistor or an insulated wire to.
constexpr float HeatedByMetal = 473.0f;
/// An electrode that took an arc hands it to one conductor at this `life`, even to a resting one.
constexpr int ArcHandoverLife = 5;

// At exactly 373 neither thermistor is open.
bool IsThermistorOpen(int type, float kelvin) {
    return type == PT_NTCT ? kelvin > ThermistorGate : kelvin < ThermistorGate;
}

/// The receiver's say in a passage between different conductors.
bool TakesSparkFrom(const Simulation& sim, const Neighbour& receiver, int sender) {
    switch (receiver.type) {
    case PT_NBLE: return receiver.part.tmp != 1;
    case PT_NTCT:
    case PT_PTCT:
        // For example, PSCN sparks an NTCT at 400 K but not one at 300 K, and a PTCT the other way
        // round. NSCN gets through at any temperature.
        return sender == PT_NSCN ||
               (sender == PT_PSCN && IsThermistorOpen(receiver.type, receiver.part.temp));
    case PT_PSCN: return sender != PT_NSCN;
    case PT_INST: return sender == PT_PSCN;
    case PT_INWR: return IsOneOf(sender, PT_PSCN, PT_NSCN);
    case PT_QRTZ:
        return IsOneOf(sender, PT_NSCN, PT_METL, PT_PSCN) &&
               (receiver.part.temp < 173.15f || sim.PressureAt(receiver.x, receiver.y) > 8.0f);
    default: return true;
    }
}

// Some senders are settled here by a list of their own; the others leave the choice to the
// receiver in TakesSparkFrom. Neither `life` nor insulation is checked, so callers must do that.
bool SparkPassesTo(const UpdateContext& self, SparkTurn spark, const Neighbour& receiver) {
    const int from = spark.conductor;
    const int to = receiver.type;
    // INST and QRTZ are admitted by name, whether or not they have the property.
    if (!self.sim.elements[to].Has(PROP_CONDUCTS) && !IsOneOf(to, PT_INST, PT_QRTZ))
        return false;
    // Only a pair with a switch in it reaches into the corners.
    if (receiver.IsCorner() && !IsOneOf(PT_SWCH, from, to))
        return false;
    if (from == to)
        return to != PT_INST;
    switch (from) {
    case PT_SWCH:
        return !IsOneOf(to, PT_PSCN, PT_NSCN) && !IsChoosyConductor(to) &&
               TakesSparkFrom(self.sim, receiver, from);
    case PT_NTCT:
    case PT_PTCT: return to == PT_PSCN || (to == PT_NSCN && IsThermistorOpen(from, self.part.temp));
    case PT_ETRD: return IsOneOf(to, PT_METL, PT_BMTL, PT_BRMT, PT_LRBD, PT_RBDM, PT_PSCN, PT_NSCN);
    case PT_INWR: return IsOneOf(to, PT_PSCN, PT_NSCN);
    case PT_INST: return to == PT_NSCN;
    default: return TakesSparkFrom(self.sim, receiver, from);
    }
}

void PassSpark(const UpdateContext& self, SparkTurn spark, const Neighbour& receiver) {
    Simulation& sim = self.sim;
    if (IsOneOf(receiver.type, PT_WATR, PT_SLTW)) {
        // Water waits until the spark is past its fresh frame.
        if (spark.life < FreshSparkLife)
            sim.Spark(receiver, receiver.type == PT_WATR ? 6 : 5);
    } else if (receiver.type == PT_INST) {
        sim.SparkInstNetwork(receiver.x, receiver.y);
    } else if (sim.Spark(receiver)) {
        sim.HeatBySpark(receiver.part);
    }
}

/// Every conductor that would take the spark gets one, even one that is resting.
void HandArcOver(const UpdateContext& self, SparkTurn spark) {
    self.ForEachNeighbour<2>([&](Neighbour other) {
        if (!SparkPassesTo(self, spark, other) || self.IsInsulatedFrom(other))
            return;
        // The electrode is put to rest before the receiver is sparked. The scan can still go on to
        // further receivers, as it reads the conductor from `spark` and not from the changed
        // particle.
        EndSpark(self.sim, self, PT_ETRD, ElectrodeRest);
        self.sim.Spark(other);
    });
}

// Only the two settled states react, so a crystal already charging or discharging is not restarted
// by the next frame of the spark.
void SwitchCrystal(int conductor, Particle& crystal) {
    if (conductor == PT_PSCN && crystal.tmp == Element_LCRY::Discharged)
        crystal.tmp = Element_LCRY::Charging;
    else if (conductor == PT_NSCN && crystal.tmp == Element_LCRY::Charged)
        crystal.tmp = Element_LCRY::Discharging;
}

void SwitchPoweredMaterial(int conductor, Particle& material) {
    if (conductor == PT_PSCN)
        material.life = PowerOn;
    else if (conductor == PT_NSCN)
        material.life = std::min(material.life, PowerFading);
}

void SwitchSwitch(int conductor, Particle& toggle) {
    if (conductor == PT_PSCN) {
        // `max` leaves a higher `life` alone: a switch at Warming, 14, goes on counting down.
        toggle.life = std::max(toggle.life, PowerOn);
    } else if (conductor == PT_NSCN) {
        toggle.ctype = PT_NONE;
        toggle.life = PowerFading;
    }
}

// A sparked switch or thermistor has the type SPRK, so the cases for SWCH, NTCT and PTCT in
// ControlBySpark miss it; its conductor is found in `ctype` here.
void MeetOtherSpark(const UpdateContext& self, int conductor, const Neighbour& other) {
    if (conductor == PT_NSCN && other.part.ctype == PT_SWCH && !self.IsInsulatedFrom(other))
        EndSpark(self.sim, other, PT_SWCH, PowerFading);
    else if (conductor == PT_METL && IsOneOf(other.part.ctype, PT_NTCT, PT_PTCT) &&
             !self.IsInsulatedFrom(other))
        other.part.temp = HeatedByMetal;
}

/// What a spark does short of passing on. Tells whether it may pass on as well.
bool ControlBySpark(const UpdateContext& self, SparkTurn spark, const Neighbour& other) {
    const int conductor = spark.conductor;
    switch (other.type) {
    case PT_SPRK: MeetOtherSpark(self, conductor, other); return false;
    case PT_LCRY:
        if (other.IsAdjacent())
            SwitchCrystal(conductor, other.part);
        return false;
    case PT_HSWC:
    case PT_PUMP:
    case PT_PBCN:
    case PT_GPMP: SwitchPoweredMaterial(conductor, other.part); return false;
    case PT_PPIP:
        // Limited to the fresh frame so that one spark triggers the flood once.
        if (spark.life == FreshSparkLife && IsOneOf(conductor, PT_PSCN, PT_NSCN, PT_INST) &&
            !self.IsInsulatedFrom(other))
            Element_PPIP::FloodTrigger(self.sim, other.x, other.y, conductor);
        return false;
    case PT_SWCH:
        if (!self.IsInsulatedFrom(other))
            SwitchSwitch(conductor, other.part);
        return true;
    case PT_NTCT:
    case PT_PTCT:
    case PT_INWR:
        if (conductor == PT_METL && !self.IsInsulatedFrom(other))
            other.part.temp = HeatedByMetal;
        return true;
    default: return true;
    }
}

} // namespace

void EndSpark(Simulation& sim, const PlacedParticle& spark, int conductor, int life) {
    // If the change of type is refused, `ctype` and `life` stay as they were.
    if (sim.PartChangeType(spark, conductor)) {
        spark.part.ctype = PT_NONE;
        spark.part.life = life;
    }
}

void ConductSpark(const UpdateContext& self, SparkTurn spark) {
    if (spark.life <= FreshSparkLife) {
        self.ForEachNeighbour<2>([&](Neighbour other) {
            // The resting check comes after the control step and so sees any `life` that step has
            // just written.
            if (ControlBySpark(self, spark, other) && other.part.life == 0 &&
                SparkPassesTo(self, spark, other) && !self.IsInsulatedFrom(other))
                PassSpark(self, spark, other);
        });
    } else if (spark.life == ArcHandoverLife && spark.conductor == PT_ETRD) {
        HandArcOver(self, spark);
    }
}
