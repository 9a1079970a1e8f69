/*
 * Goes off at the first touch of something outside its exempt list. UpdateFunc removes the
 * particle, then SpreadDamage walks the disc around it and HurlAndBreak drives each particle found
 * there outwards, along with the air at its cell, and turns it into its broken form if it has one.
 */
#include "simulation/elements/force/Force.h"

#include <cmath>

namespace {

constexpr int DamageRadius = 25;
constexpr float DamageSpeed = 7;

int BrokenForm(const Simulation& sim, int type) {
    // The element's own pressure transition wins when it names a type, PT_NONE included. Only
    // values outside that range go on to the table below.
    const int crushed = sim.elements[type].HighPressureTransition;
    if (crushed >= PT_NONE && crushed < PT_NUM)
        return crushed;
    switch (type) {
    case PT_BMTL:
    case PT_TUNG: return PT_BRMT;
    case PT_GLAS: return PT_BGLA;
    case PT_COAL: return PT_BCOL;
    case PT_QRTZ: return PT_PQRT;
    default: return NoTransition;
    }
}

void HurlAndBreak(Simulation& sim, const Neighbour& victim) {
    // The angle points from the blast to the victim and the speed is the same at any distance: one
    // at (0, 5) gains 7 straight down, just like one at (0, 20).
    const float angle = std::atan2(float(victim.dy), float(victim.dx));
    const float vx = DamageSpeed * std::cos(angle);
    const float vy = DamageSpeed * std::sin(angle);
    victim.part.vx += vx;
    victim.part.vy += vy;
    sim.air.velocityX.AtCell(victim.x, victim.y) += vx;
    sim.air.velocityY.AtCell(victim.x, victim.y) += vy;
    sim.PressureAt(victim.x, victim.y) += 1.0f;
    if (const int broken = BrokenForm(sim, victim.type); broken != NoTransition)
        sim.PartChangeType(victim, broken);
}

void SpreadDamage(const UpdateContext& self) {
    for (int dy = -DamageRadius; dy <= DamageRadius; ++dy) {
        for (int dx = -DamageRadius; dx <= DamageRadius; ++dx) {
            // Compares squares against 26 * 26 = 676, which rounds the disc off: (25, 7) gives 674
            // and is hit, (25, 8) gives 689 and is not.
            const bool isInReach = dx * dx + dy * dy < (DamageRadius + 1) * (DamageRadius + 1);
            // The centre is left out because it has no outward direction, and cells beyond the
            // field are dropped before they are looked up.
            if (!isInReach || !(dx || dy) || !InField(self.x + dx, self.y + dy))
                continue;
            if (const auto victim = self.NeighbourAt(dx, dy))
                HurlAndBreak(self.sim, *victim);
        }
    }
}

} // namespace

Element_DMG::Element_DMG() : Element(LightRiduva(SC_FORCE)) {
    Identifier = "DEFAULT_PT_DMG";
    Name = "DMG";
    Description = "Generates damaging pressure and breaks any elements it hits.";
    Colour = 0x88FF88;
    State = ST_NONE;
    Properties |= PROP_LIFE_DEC | PROP_LIFE_KILL_DEC | PROP_SPARKSETTLE;
    Advection = 0;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Hardness = 20;
    Weight = 30;
    Temperature = 293.15f;
    HeatConduct = 29;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_DMG::UpdateFunc(UpdateContext& self) {
    const bool hasHit = self.AnyNeighbour<1>([](Neighbour other) {
        return !IsOneOf(other.type, PT_CLNE, PT_DMND, PT_PCLN, PT_BCLN, PT_EMBR, PT_DMG);
    });
    if (!hasHit)
        return 0;
    self.sim.PartKill(self.index);
    // Needs only the position in `self`, so it can follow the removal.
    SpreadDamage(self);
    return 1;
}

LookHolds Element_DMG::GraphicsFunc(const GraphicsContext&, Look& look) {
    look.pixelMode |= PMODE_FLARE;
    return LookHolds::ForElement;
}
