/*
 * Draws a lightning bolt as short-lived particles whose role is kept in `tmp2`. In its update a
 * point warms the air and strikes what lies within two cells, with a power taken from its `life`
 * and temperature. A tip then draws the next stretch through ExtendBolt, DrawBoltLine and
 * PlaceBoltPoint. The new tip gets less than two thirds of the energy, so the bolt dies out as it
 * grows. After acting, a role drops to inner or spent, and a spent point is removed in its next
 * update.
 */
#include "simulation/elements/explosives/Explosives.h"

#include "simulation/MoveRules.h"
#include "simulation/elements/common/Burning.h"
#include "simulation/elements/common/Scatter.h"

#include <cmath>
#include <numbers>

namespace {

/// The values of `tmp2`. A new particle has 4, which acts as `BoltEnd`.
enum BoltRole : int { BoltSpent = -1, BoltInner, BoltEnd, BoltFork, BoltWaiting };

/// What the points of one straight stretch of a bolt inherit.
struct BoltSegment {
    int energy;
    int kelvin;
    int degrees; ///< anticlockwise from the right
};

int BoltPower(const Particle& bolt) {
    // Whole-number division makes the strength rise in steps of 40 life. At 10,000 kelvin a life
    // of 30 gives strength 1 and power 6500, a life of 80 gives strength 3 and power 19,500.
    const int strength = bolt.life / 40 + 1;
    return ToInt(Rounded(Rounded(double(strength) * bolt.temp) * 0.65));
}

void HeatByBolt(Particle& part, double kelvin) {
    part.temp = ClampTemperature(float(part.temp + kelvin));
}

void StrikeNuclearFuel(const UpdateContext& self, const Neighbour& fuel, int power) {
    HeatByBolt(fuel.part, power);
    self.Pressure() += float(power / 35);
    if (rng::OneIn(3)) {
        const Survivor neutron(self.sim.PartChangeType(fuel, PT_NEUT), fuel.part);
        neutron->life = rng::Between(480, 959);
        Scatter(*neutron, 5);
    }
}

void StrikeWithBolt(const UpdateContext& self, const Neighbour& other, int power) {
    Simulation& sim = self.sim;
    // Comes before the switch, so the types that return early there get this chance to catch fire
    // too.
    TryToSetAlight(self, other);

    // Cases that return skip the spark, the pressure and the stronger heating below the switch;
    // those that break get them on top of their own effect.
    switch (other.type) {
    case PT_LIGH:
    case PT_TESC: return;
    case PT_FIRE:
    case PT_CLNE:
    case PT_DMND:
    case PT_THDR: return HeatByBolt(other.part, power / 10);
    case PT_PLUT:
    case PT_DEUT: StrikeNuclearFuel(self, other, power); break;
    case PT_STKM:
    case PT_STKM2:
        // A stickman whose own element is PT_LIGH is unhurt. Others lose a hundredth of the power,
        // 65 for 6500, summed in 64 bits so that it cannot overflow before it is clamped.
        if ((other.type == PT_STKM ? sim.stickman1 : sim.stickman2).element != PT_LIGH)
            other.part.life = SaturateToInt(0LL + other.part.life - power / 100);
        break;
    case PT_COAL:
    case PT_BCOL:
        if (CanCoalCatch(other.part))
            other.part.life = CoalLit;
        break;
    }

    const Element& element = sim.elements[other.type];
    // A conductor with life left is passed over, so it gets no new spark until its life is back at
    // 0.
    if (element.Has(PROP_CONDUCTS) && other.part.life == 0)
        self.Replace(other, PT_SPRK);
    self.Pressure() += float(power / 400);
    if (element.HeatConduct)
        HeatByBolt(other.part, power * (1 / 1.3));
}

// PT_PVOD counts only while its life is above 9, and both kinds of void still ask their own filter
// about PT_LIGH.
bool SwallowsBolt(const Simulation& sim, MapEntry entry) {
    const Particle& hole = sim.parts[entry.Index()];
    if (entry.Type() == PT_VOID || (entry.Type() == PT_PVOD && hole.life > 9))
        return PassesVoidFilter(hole, PT_LIGH);
    return IsOneOf(entry.Type(), PT_BHOL, PT_NBHL);
}

/// Tells whether the bolt stops here. Other matter it passes through without leaving a particle.
bool PlaceBoltPoint(Simulation& sim, int x, int y, const BoltSegment& segment, bool isLast) {
    const int made = sim.PartCreate(CREATE_CHECKED, x, y, PT_LIGH);
    // A failed creation ends the line only at the field's edge or at something that swallows
    // bolts. The edge is tested first, which keeps the `pmap` lookup in bounds.
    if (made < 0)
        return !InField(x, y) || SwallowsBolt(sim, sim.pmap[y][x]);

    Particle& point = sim.parts[made];
    point.temp = float(segment.kelvin);
    // Keeps the heading for ExtendBolt, which bends the next stretch away from it.
    point.tmp = segment.degrees;
    point.tmp2 = BoltInner;
    point.life = segment.energy;
    if (isLast) {
        // Draws 61 to 199 give a fork, so 139 tips in 200 split and the rest go on as one line.
        point.tmp2 = rng::Below(200) > 60 ? BoltFork : BoltEnd;
        // The largest whole number below two thirds: 30 leaves 19.
        point.life = int((2LL * segment.energy - 1) / 3) - rng::Below(2);
    }
    return false;
}

/// Goes outwards from the start, so that the field's edge ends even the longest line.
void DrawBoltLine(const UpdateContext& self, const BoltSegment& segment, int length) {
    const double radians = Rounded(segment.degrees * (std::numbers::pi / 180));
    const int dx = ToInt(Rounded(Rounded(std::cos(radians)) * length));
    // The sine is negated because y grows downwards: 90 degrees and length 10 give a dy of -10,
    // which is up.
    const int dy = ToInt(Rounded(Rounded(-std::sin(radians)) * length));

    const ui::Point alongX{dx > 0 ? 1 : -1, 0};
    const ui::Point alongY{0, dy > 0 ? 1 : -1};
    // Stepping along the longer axis leaves no gaps in the line, since the other axis then moves
    // by one cell at most for each step.
    const bool isSteep = std::abs(dy) > std::abs(dx);
    const int run = std::abs(isSteep ? dy : dx);
    const int rise = std::abs(isSteep ? dx : dy);
    // With dx 10 and dy 4 the slope is 0.4. The error goes 0.4, 0.8, steps sideways and falls to
    // -0.2, then goes 0.2, 0.6 and steps again. A line of length 0 would divide by zero, hence the
    // test.
    const float slope = run ? Rounded(float(rise) / float(run)) : 0.0f;

    ui::Point cell{self.x, self.y};
    float error = 0;
    for (int step = 0; step <= run; ++step) {
        // A line stopped here never reaches its last step, so it leaves no tip and that branch
        // ends.
        if (PlaceBoltPoint(self.sim, cell.X, cell.Y, segment, step == run))
            return;
        cell += isSteep ? alongY : alongX;
        error = Rounded(error + slope);
        if (error >= 0.5f) {
            cell += isSteep ? alongX : alongY;
            error -= 1.0f;
        }
    }
}

void ExtendBolt(const UpdateContext& self) {
    const Particle& tip = self.part;
    const int degrees = int((0LL + tip.tmp + rng::Between(-30, 29)) % 360);
    // Between 1.5 and 2.5 times the energy: a life of 30 gives 45 to 75 cells. The `1LL` keeps the
    // divisor above 0 at life 0 and stops it overflowing.
    const int length = ToInt(1.5 * tip.life + double(rng::Next() % (tip.life + 1LL)));

    BoltSegment segment{tip.life, ToInt(tip.temp), degrees};
    DrawBoltLine(self, segment, length);
    if (tip.tmp2 == BoltFork) {
        // The second branch starts from the same cell, up to 100 degrees to either side of the
        // first, with the same energy and length.
        segment.degrees = (degrees - rng::Between(-100, 99)) % 360;
        DrawBoltLine(self, segment, length);
    }
}

} // namespace

Element_LIGH::Element_LIGH() : Element(FixedSolid(SC_EXPLOSIVE)) {
    Identifier = "DEFAULT_PT_LIGH";
    Name = "LIGH";
    Description = "Lightning. Change the brush size to set the size of the lightning.";
    Colour = 0xFFFFC0;
    HeatConduct = 0;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_LIGH::UpdateFunc(UpdateContext& self) {
    const int power = BoltPower(self.part);
    if (self.sim.ambientHeat) {
        float& airHeat = self.sim.air.airHeat.AtCell(self.x, self.y);
        airHeat = std::min(airHeat + float(power / 50), MAX_TEMP);
    }
    // Runs before the role is looked at, so a spent point strikes once more in the update that
    // removes it.
    self.ForEachNeighbour<2>([&](Neighbour other) { StrikeWithBolt(self, other, power); });

    int& role = self.part.tmp2;
    if (role <= BoltSpent)
        return self.Die();
    // A waiting point sits out this update and then becomes inner, so it does not extend the bolt
    // later either. A life of 1 or less is too little to go on with.
    if (role != BoltWaiting && role != BoltInner && self.part.life > 1)
        ExtendBolt(self);
    role = role == BoltWaiting ? BoltInner : BoltSpent;
    return 1;
}

LookHolds Element_LIGH::GraphicsFunc(const GraphicsContext&, Look& look) {
    look.colour = {235, 245, 255};
    look.fire = look.colour.WithAlpha(120);
    look.pixelMode |= FIRE_ADD | PMODE_GLOW;
    return LookHolds::ForElement;
}
