/*
 * Carries one particle through its move for a frame. A `Mover` takes the path from position and
 * velocity, cuts it short where a fast particle would hit something, and then moves it in one of
 * four ways: as a figure, as energy, as something that does not fall, or as something that does.
 * All but figures ask leave through `TryMove`, and each granted move ends in `Place`, which keeps
 * position, map entry and `cell` in step. The attempts run from the most wanted to the least, and
 * what a failed one leaves untouched serves the next. The velocity must be final before
 * `MoveParticle` is called, since the path is worked out once, at the start.
 */
#include "simulation/Motion.h"

#include "simulation/Optics.h"
#include "util/Random.h"

#include <algorithm>

namespace {

/// A position, and the cell that holds it.
struct Spot {
    Vec2 position;
    ui::Point cell;

    static Spot At(float x, float y) {
        // The cell is taken from the rounded position that will be stored, not from the raw sum,
        // so the two cannot disagree at the border of a cell.
        const Vec2 stored{Rounded(x), Rounded(y)};
        return {stored, {CellOf(stored.X), CellOf(stored.Y)}};
    }
    static Spot Centred(int x, int y) { return {{float(x), float(y)}, {x, y}}; }
    /// In the column of one and the row of another.
    static Spot Crossing(const Spot& column, const Spot& row) {
        return {{column.position.X, row.position.Y}, {column.cell.X, row.cell.Y}};
    }

    Spot Shifted(float dx, float dy) const { return At(position.X + dx, position.Y + dy); }
    bool IsInField() const { return InField(cell.X, cell.Y); }
};

// For (3, -4) this is 4. A vector divided by it moves one cell along its longer axis and at most
// one along the other.
float LongerSide(Vec2 v) {
    return std::max(std::abs(v.X), std::abs(v.Y));
}

/// A particle that an encounter removes goes through the remaining attempts, all in vain.
class Mover {
public:
    explicit Mover(const UpdateContext& context)
        : self(context),
          sim(context.sim),
          part(context.part),
          type(part.type),
          element(sim.elements[type]),
          cell{context.x, context.y},
          end(Spot::At(part.x + part.vx, part.y + part.vy)),
          clear{{part.x, part.y}, cell} {}

    void Run(Vec2 pull) {
        if (const float distance = LongerSide({part.vx, part.vy}); !(distance < Stride))
            LookAhead(distance);
        // The flag tells how the last turn ended. It is remembered and cleared here, and only a
        // fall in which every attempt fails sets it again.
        wasStagnant = part.flags & FLAG_STAGNANT;
        part.flags &= ~FLAG_STAGNANT;

        // Figures are placed without asking leave, at their full velocity, whatever the look-ahead
        // has made of `end`.
        if (IsFigure(type))
            Place(Spot::At(part.x + part.vx, part.y + part.vy));
        else if (element.Has(TYPE_ENERGY))
            Radiate();
        else if (element.Falldown == FALL_NONE)
            Drift();
        else
            Fall(pull);
    }

private:
    /// Fast particles look ahead in strides of this many cells.
    static constexpr int Stride = 2;

    /// Cuts the path short at the first stride that is not free.
    void LookAhead(float remaining) {
        // With a velocity of (6, 3) the stride is (2, 1) and the probes lie 2 and 4 cells along x.
        // If both are free, `end` stays at 6 and `clear` becomes 4. If the second is not, `end`
        // becomes 4 and `clear` 2.
        const Vec2 stride{Stride * part.vx / remaining, Stride * part.vy / remaining};
        Spot probe = clear;
        for (remaining -= Stride; remaining > 0; remaining -= Stride) {
            probe = probe.Shifted(stride.X, stride.Y);
            if (!FliesThrough(probe.cell)) {
                end = probe;
                break;
            }
        }
        clear = end.Shifted(-stride.X, -stride.Y);
    }

    bool FliesThrough(ui::Point at) {
        if (!InLiveArea(at.X, at.Y) || sim.pmap[at.Y][at.X])
            return false;
        const int wall = sim.wallMap.AtCell(at.X, at.Y);
        // The particle may fly over the detector without ever being placed on it, so the detector
        // is set off during the look-ahead.
        if (wall == WL_DETECTOR && sim.ClassifyMove(type, at.X, at.Y) != Move::Blocked)
            sim.ElectrifyWalls(at.X / BlockSize, at.Y / BlockSize);
        // An absorbing wall ends the path, so that the particle tries to enter it and does not
        // leap over it.
        return !wall || (wall != WL_ABSORB && sim.ClassifyMove(type, at.X, at.Y) != Move::Blocked);
    }

    void Place(const Spot& spot) {
        part.x = spot.position.X;
        part.y = spot.position.Y;
        if (spot.cell == cell)
            return;
        // Cells can be shared, and the entry may belong to another particle. It is cleared only if
        // it holds this one, in whichever of the two maps that is.
        if (MapEntry& entry = sim.pmap[cell.Y][cell.X]; entry.Holds(self.index))
            entry = {};
        else if (MapEntry& energy = sim.energyMap[cell.Y][cell.X]; energy.Holds(self.index))
            energy = {};

        // Outside the live area the particle is removed. `cell` is not updated first, so it keeps
        // naming a cell of the live area.
        if (!InLiveArea(spot.cell.X, spot.cell.Y)) {
            sim.PartKill(self.index);
            return;
        }
        cell = spot.cell;
        // The type is read afresh, because an encounter during the attempt may have changed or
        // removed the particle since `type` was copied.
        if (part.type)
            sim.MapOf(part.type)[cell.Y][cell.X] = {self.index, part.type};
    }

    // True says that the move was granted, not that the particle still exists: `Place` may have
    // removed it at the edge. Code that goes on after a success has to look at `part.type`.
    [[gnu::always_inline]] bool TryMove(const Spot& spot) {
        if (!sim.AttemptMove(self.index, cell.X, cell.Y, spot.cell.X, spot.cell.Y))
            return false;
        Place(spot);
        return true;
    }

    void Collide() {
        part.vx *= element.Collision;
        part.vy *= element.Collision;
    }

    void Radiate() {
        // A photon with this flag sits out one turn. The flag is cleared at once, so the next turn
        // moves it.
        if (type == PT_PHOT && (part.flags & FLAG_SKIPMOVE)) {
            part.flags &= ~FLAG_SKIPMOVE;
            return;
        }
        if (type == PT_PHOT && !SurvivesGlassSurface()) {
            sim.PartKill(self.index);
            return;
        }
        // A failed attempt may already have removed the particle, and then there is nothing left
        // to reflect.
        if (TryMove(wasStagnant ? Spot::Centred(end.cell.X, end.cell.Y) : end) || !part.type)
            return;
        // Energy does not rest against an obstacle: what cannot be reflected is removed, and a
        // particle that was stagnant gets no reflection.
        if (wasStagnant || !Reflect(sim, part, sim.pmap[end.cell.Y][end.cell.X]))
            sim.PartKill(self.index);
    }

    bool SurvivesGlassSurface() {
        const auto isGlass = [&](ui::Point at) { return sim.pmap[at.Y][at.X].Type() == PT_GLAS; };
        // Only a step between glass and something else crosses a surface. A blocked step crosses
        // none and is left to the attempt in `Radiate`.
        if (sim.ClassifyMoveChecked(type, end.cell.X, end.cell.Y) == Move::Blocked ||
            isGlass(end.cell) == isGlass(cell))
            return true;
        const Refraction refraction = Refract(sim, part, isGlass(end.cell));
        // The path now ends where the photon is, so the attempt that follows leaves it in place
        // for this turn.
        if (refraction == Refraction::Reflected)
            end = {{part.x, part.y}, cell};
        return refraction != Refraction::Lost;
    }

    void Drift() {
        if (TryMove(end))
            return;
        constexpr float OffCentre = 0.25f;
        const int dx = std::clamp(end.cell.X - cell.X, -Stride, Stride);
        const int dy = std::clamp(end.cell.Y - cell.Y, -Stride, Stride);
        // Tries the path mirrored sideways, then mirrored up and down. From cell (100, 50) towards
        // (103, 51), `dx` is cut to 2, and the tries go to (98.25, 51.25) and (102.25, 49.25).
        // Only the mirrored part of the velocity is scaled.
        if (TryMove(Spot::At(cell.X - dx + OffCentre, cell.Y + dy + OffCentre)))
            part.vx *= element.Collision;
        else if (TryMove(Spot::At(cell.X + dx + OffCentre, cell.Y - dy + OffCentre)))
            part.vy *= element.Collision;
        else
            Collide();
    }

    void Fall(Vec2 pull) {
        const bool isLiquid = element.Falldown == FALL_LIQUID;
        // About one turn in 200 searches the whole body of liquid, as that is costly. The roll
        // comes after the cheap tests, and a success ends the turn with the velocity unchanged.
        if (sim.waterEqualisation && isLiquid && rng::Below(400) < 2 &&
            sim.FloodLiquid(cell.X, cell.Y, self.index))
            return;
        if (TryMove(end))
            return;

        if (!SlideAlongAxis()) {
            // The side is drawn anew each time, so that piles and pools favour neither.
            const int side = rng::OneIn(2) ? -1 : 1;
            // Each attempt is made only if the one before it failed. The last settles for the free
            // spot before the obstacle, if that is not the particle's own cell.
            if (!SlideDiagonally(side) && !(isLiquid && Flow(side, pull)) &&
                !(clear.cell != cell && TryMove(clear)))
                part.flags |= FLAG_STAGNANT;
        }
        Collide();
    }

    bool SlideAlongAxis() {
        // First keeps the sideways part of the path, then the vertical part. A part that does not
        // leave the own cell is skipped, since it would count as a success without any movement.
        return (end.cell.X != cell.X && TryMove(Spot::Crossing(end, clear))) ||
               (end.cell.Y != cell.Y && TryMove(Spot::Crossing(clear, end)));
    }

    /// Tries the two directions that lie at 45 degrees to the velocity.
    bool SlideDiagonally(int side) {
        constexpr float Slowest = 0.01f;
        const bool isBuried = clear.cell == cell && !self.otherNeighbours && !self.emptyNeighbours;
        // The least speed also keeps `turned` from being zero, by whose longer side the next lines
        // divide.
        if (isBuried || !(std::abs(part.vx) > Slowest || std::abs(part.vy) > Slowest))
            return false;
        // For a fall of (0, 2) and side 1 this is (-2, 2), so the first try goes one cell down and
        // left, and the second down and right.
        const Vec2 turned{part.vx - side * part.vy, part.vy + side * part.vx};
        const float dx = turned.X / LongerSide(turned);
        const float dy = turned.Y / LongerSide(turned);
        return TryMove(clear.Shifted(dx, dy)) || TryMove(clear.Shifted(side * dy, -side * dx));
    }

    /// A liquid looks sideways through its own body for a way out, and sinks from there.
    bool Flow(int side, Vec2 pull) {
        // `clear` comes from stepping back along the path and is not itself checked, while the
        // searches below index the maps with it.
        if (!clear.IsInField())
            return false;
        // A liquid that was stuck last turn and has no other neighbours searches less far, which
        // spares work deep inside a pool.
        int reach = wasStagnant && !self.otherNeighbours ? 10 : 30;
        const bool straightDown =
            !sim.gravity.enabled && !IsOneOf(sim.gravityMode, GRAVITY_OFF, GRAVITY_RADIAL);
        if (straightDown && part.vy > std::abs(part.vx)) {
            // Gel reaches further the higher its `tmp`: 0 gives 5 cells and 100 gives 25.
            if (type == PT_GEL)
                reach = std::clamp(ToInt(part.tmp * 0.2f + 5), 0, FieldWidth);
            if (!FlowAlongRow(side, reach))
                return false;
            SinkDownColumn(reach);
            return true;
        }
        // The dot and cross products of pull and velocity. The liquid spreads only while it moves
        // more along gravity than across it.
        const float along = std::abs(pull.Y * part.vy + pull.X * part.vx);
        const float across = std::abs(pull.Y * part.vx - pull.X * part.vy);
        if (!(along > across) || !FlowAcrossGravity(side, reach))
            return false;
        SinkAlongGravity(reach);
        return true;
    }

    /// Anything but more of the same liquid in the open.
    bool IsForeign(int x, int y) const {
        return sim.pmap[y][x].Type() != type || sim.wallMap.AtCell(x, y);
    }

    bool IsStreamline(int x, int y) const { return sim.wallMap.AtCell(x, y) == WL_STREAMLINE; }

    bool EndsSearch(int x, int y) const {
        return IsForeign(x, y) && !(sim.pmap[y][x].Type() == type && IsStreamline(x, y));
    }

    bool FlowAlongRow(int side, int reach) {
        const int first = std::max(clear.cell.X - reach, 0);
        const int last = std::min(clear.cell.X + reach, FieldWidth) - 1;
        const int endY = end.cell.Y;
        const int clearY = clear.cell.Y;
        for (int x = clear.cell.X + side; x >= first && x <= last; x += side) {
            if (!IsForeign(x, endY) && !IsForeign(x, clearY)) [[likely]]
                continue;
            const Spot column = Spot::Centred(x, clearY);
            // The row where the path ends comes first. The row of `clear` is tried only if it is
            // another one, as the same attempt would fail again.
            if (IsForeign(x, endY) && TryMove(Spot::Crossing(column, end)))
                return true;
            if (endY != clearY && IsForeign(x, clearY) && TryMove(Spot::Crossing(column, clear)))
                return true;
            // The row of `clear` has to stay connected, so the search does not jump over a foreign
            // cell to liquid beyond it.
            if (EndsSearch(x, clearY))
                break;
        }
        return false;
    }

    void SinkDownColumn(int reach) {
        const int x = cell.X;
        const int limit = std::min(cell.Y + reach, FieldHeight);
        // The sideways move may have removed the particle, so its type is checked before each
        // step. Its own liquid is passed over, and the first foreign cell is entered or ends the
        // descent.
        for (int y = cell.Y + 1; part.type && y < limit; ++y) {
            if ((IsForeign(x, y) && TryMove(Spot::Centred(x, y))) || EndsSearch(x, y))
                break;
        }
    }

    /// Scaled to one cell on its longer side; none where there is next to no gravity.
    std::optional<Vec2> DownAt(ui::Point at) const {
        Vec2 pull = ModePull(sim.gravityMode, element.Gravity, at.X, at.Y);
        pull.X += sim.gravity.gravityX.AtCell(at.X, at.Y);
        pull.Y += sim.gravity.gravityY.AtCell(at.X, at.Y);
        const float strength = LongerSide(pull);
        if (strength < 0.0001f)
            return std::nullopt;
        return Vec2{pull.X / strength, pull.Y / strength};
    }

    /// Sends a probe through the liquid, by `stepFor(down)` at a time, and moves to where it
    /// leaves.
    template <typename StepFor>
    bool FollowProbe(Spot probe, int reach, StepFor stepFor) {
        for (int i = 0; i < reach; ++i) {
            // Asked again at each step, because radial and Newtonian gravity change direction from
            // place to place.
            const std::optional<Vec2> down = DownAt(probe.cell);
            if (!down)
                break;
            const Vec2 step = stepFor(*down);
            probe = probe.Shifted(step.X, step.Y);
            if (!probe.IsInField())
                break;
            if (!IsForeign(probe.cell.X, probe.cell.Y))
                continue;
            if (TryMove(probe))
                return true;
            if (!IsStreamline(probe.cell.X, probe.cell.Y))
                break;
        }
        return false;
    }

    bool FlowAcrossGravity(int side, int reach) {
        std::optional<Vec2> previous;
        return FollowProbe(clear, reach, [&](Vec2 down) {
            // Extrapolated, so that the probe keeps to a curved surface.
            const Vec2 ahead = previous ? SubtractVec2(AddVec2(down, down), *previous) : down;
            previous = down;
            // A quarter turn from down: where down is (0, 1), side 1 goes right and side -1 left.
            return Vec2{side * ahead.Y, -side * ahead.X};
        });
    }

    void SinkAlongGravity(int reach) {
        if (part.type)
            FollowProbe({{part.x, part.y}, cell}, reach, [](Vec2 down) { return down; });
    }

    const UpdateContext& self;
    Simulation& sim;
    Particle& part;
    const int type;
    const Element& element;

    ui::Point cell; ///< where it is mapped; always in the live area
    Spot end;       ///< where its path ends
    Spot clear;     ///< the last free spot before that
    bool wasStagnant = false;
};

} // namespace

void MoveParticle(const UpdateContext& self, Vec2 pull) {
    Mover(self).Run(pull);
}
