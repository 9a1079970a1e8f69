// A row of piston bodies grows or shortens an arm, by one cell for each body beyond the sparked
// one.
#include "simulation/elements/common/Shading.h"
#include "simulation/elements/common/Sparks.h"
#include "simulation/elements/force/Force.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr int DefaultStackLimit = 31;
constexpr int DefaultArmLimit = 255;
constexpr int LongestRun = FieldWidth - 1;
/// How far a frame extends to each side of the cell that the piston touches.
constexpr int FrameReach = 14;
/// Darkens the decoration that an arm inherits.
constexpr std::uint32_t ArmShade = 0xFFC3C3C3;

bool IsArm(const Particle& piston) {
    return piston.life != 0;
}

/// The bodies and the arm that lie in line with a piston.
struct PistonRow {
    int bodies = 0;
    int arm = 0;
    ui::Point end; ///< the first cell beyond them
};

/// A piston's work in one direction. A run is what lies in line from a cell on.
class PistonStroke {
public:
    PistonStroke(const UpdateContext& self, ui::Point direction)
        : sim(self.sim),
          piston(self.part),
          origin{self.x, self.y},
          forward(direction),
          stackLimit(piston.tmp ? std::clamp(piston.tmp, -LongestRun, LongestRun)
                                : DefaultStackLimit) {}

    /// Tells whether the arm grew.
    bool Extend() {
        const std::optional<PistonRow> row = MeasureRow();
        if (!row)
            return false;
        const int armLimit = piston.tmp2 ? std::max(piston.tmp2, 0) : DefaultArmLimit;
        const int wanted = std::min(row->bodies, armLimit - row->arm);
        const int moved = wanted > 0 ? MoveFrame(row->end, wanted, false) : 0;
        for (int step = 0; step < moved; ++step)
            AddSegment(row->end + forward * step);
        return moved > 0;
    }

    /// Tells whether there was an arm.
    bool Retract() {
        const std::optional<PistonRow> row = MeasureRow();
        if (!row || row->arm == 0)
            return false;
        MoveFrame(row->end, std::min(row->arm, row->bodies), true);
        return true;
    }

private:
    MapEntry EntryAt(ui::Point cell) const {
        return InField(cell.X, cell.Y) ? sim.pmap[cell.Y][cell.X] : MapEntry{};
    }

    bool Stops(MapEntry entry) const { return entry && entry.Type() == piston.ctype; }

    /// Nothing when the row runs out of the field.
    std::optional<PistonRow> MeasureRow() const {
        PistonRow row{.end = origin + forward};
        for (; EntryAt(row.end).Type() == PT_PSTN; row.end += forward) {
            if (IsArm(sim.parts[EntryAt(row.end).Index()]))
                ++row.arm;
            else if (row.arm > 0)
                break;
            else
                ++row.bodies;
        }
        return InField(row.end.X, row.end.Y) ? std::optional(row) : std::nullopt;
    }

    void AddSegment(ui::Point cell) {
        const int made = sim.PartCreate(CREATE_FORCED, cell.X, cell.Y, PT_PSTN);
        if (made < 0)
            return;
        sim.parts[made].life = 1;
        if (piston.dcolour)
            sim.parts[made].dcolour = piston.dcolour & ArmShade;
    }

    void Displace(MapEntry entry, ui::Point shift) {
        Particle& part = sim.parts[entry.Index()];
        const auto enter = [&](MapEntry occupant) {
            if (InField(part.CellX(), part.CellY()))
                sim.pmap[part.CellY()][part.CellX()] = occupant;
        };
        enter({});
        part.x += shift.X;
        part.y += shift.Y;
        enter({entry.Index(), part.type});
    }

    /// Reads cells into `run` until `amount` of them are empty, and gives their number. Where
    /// something stops it first, it gives the number of empty ones. In `frameMode` anything but the
    /// frame at the start stops it.
    int MeasureRun(ui::Point start, ui::Point direction, int amount, bool frameMode) {
        if (amount <= 0)
            return 0;
        const int longest = std::min(stackLimit + amount, LongestRun);
        int length = 0;
        int gaps = 0;
        for (ui::Point cell = start; length < longest && InField(cell.X, cell.Y);
             cell += direction) {
            const MapEntry entry = EntryAt(cell);
            if (sim.WallBlocksType(cell.X, cell.Y, PT_NONE) || Stops(entry))
                return gaps;
            if (entry && (length >= stackLimit || (frameMode && length > 0)))
                return gaps;
            run[length++] = entry;
            if (!entry && ++gaps >= amount)
                break;
        }
        return gaps > 0 ? length : 0;
    }

    /// Closes the gaps of a run from its far end, and gives the number of cells this frees.
    int PushRun(ui::Point start, int amount) {
        int gaps = 0;
        for (int i = MeasureRun(start, forward, amount, false) - 1; i >= 0; --i) {
            if (!run[i])
                ++gaps;
            else if (gaps > 0)
                Displace(run[i], forward * gaps);
        }
        return gaps;
    }

    void PullRun(ui::Point start, int amount, bool isSticky) {
        int length = 0;
        for (ui::Point cell = start; length < stackLimit; cell += forward) {
            const MapEntry entry = EntryAt(cell);
            if (!entry || Stops(entry) || (!isSticky && entry.Type() != PT_FRME))
                break;
            run[length++] = entry;
        }
        for (int i = 0; i < length; ++i)
            Displace(run[i], forward * -amount);
    }

    /// Gives how far the run moved.
    int ShiftRun(ui::Point start, int amount, bool retract) {
        if (!retract)
            return PushRun(start, amount);
        const MapEntry first = EntryAt(start);
        PullRun(start, amount,
                first.Type() != PT_FRME || Element_FRME::IsSticky(sim.parts[first.Index()]));
        return amount;
    }

    /// Counts the frame cells to one side, and lowers `amount` to what each of them has room for.
    int MeasureWing(ui::Point centre, ui::Point side, int& amount, bool retract) {
        int width = 0;
        while (width < FrameReach && EntryAt(centre + side * (width + 1)).Type() == PT_FRME) {
            ++width;
            const int room =
                MeasureRun(centre + side * width, retract ? -forward : forward, amount, retract);
            amount = std::min(amount, room);
        }
        return width;
    }

    /// Moves the run at the end of the arm, and if it starts with a frame, the frame's other runs.
    int MoveFrame(ui::Point centre, int amount, bool retract) {
        if (EntryAt(centre).Type() == PT_FRME) {
            if (!retract)
                amount = std::min(amount, MeasureRun(centre, forward, amount, false));
            const ui::Point across{forward.Y != 0, forward.X != 0};
            const int firstWing = MeasureWing(centre, across, amount, retract);
            const int secondWing = MeasureWing(centre, -across, amount, retract);
            for (int step = 1; step <= firstWing; ++step)
                ShiftRun(centre + across * step, amount, retract);
            for (int step = 1; step <= secondWing; ++step)
                ShiftRun(centre - across * step, amount, retract);
        }
        for (int step = 1; retract && step <= amount; ++step) {
            if (const MapEntry segment = EntryAt(centre - forward * step))
                sim.PartKill(segment.Index());
        }
        return ShiftRun(centre, amount, retract);
    }

    Simulation& sim;
    const Particle& piston;
    ui::Point origin;
    ui::Point forward;
    int stackLimit; ///< the most particles that move in one line
    std::array<MapEntry, LongestRun> run;
};

/// The conductor of the last fresh spark in line with the piston, up to two cells away.
std::optional<int> PistonTrigger(const UpdateContext& self) {
    constexpr ui::Point Watched[] = {{-2, 0}, {-1, 0}, {0, -2}, {0, -1},
                                     {0, 1},  {0, 2},  {1, 0},  {2, 0}};
    std::optional<int> conductor;
    for (const auto [dx, dy] : Watched) {
        if (const auto other = self.NeighbourAt(dx, dy); other && IsFreshSpark(*other))
            conductor = other->part.ctype;
    }
    return conductor;
}

} // namespace

Element_PSTN::Element_PSTN() : Element(FixedSolid(SC_FORCE)) {
    Identifier = "DEFAULT_PT_PSTN";
    Name = "PSTN";
    Description = "Piston, extends and pushes particles.";
    Colour = 0xAA9999;
    Hardness = 0;
    HeatConduct = 0;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_PSTN::UpdateFunc(UpdateContext& self) {
    const std::optional<int> conductor = IsArm(self.part) ? std::nullopt : PistonTrigger(self);
    if (!conductor)
        return 0;
    for (const ui::Point direction : Sides) {
        PistonStroke stroke(self, direction);
        if (conductor == PT_PSCN ? stroke.Extend() : stroke.Retract())
            break;
    }
    return 0;
}

LookHolds Element_PSTN::GraphicsFunc(const GraphicsContext& self, Look& look) {
    if (IsArm(self.part))
        Tint(look, -60, -60, 0);
    return LookHolds::ForParticle;
}
