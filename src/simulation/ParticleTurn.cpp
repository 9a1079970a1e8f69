// The main loop of the particle pass, and the hottest code of the program. What is rare is called
// out of line, so that the rest stays in registers.
#include "simulation/Motion.h"
#include "simulation/MoveRules.h"
#include "simulation/Transitions.h"
#include "util/Random.h"

namespace {

/// The countdown at which a powered wall sparks the conductors that touch it.
constexpr int WallSparksAt = 12;

/// Above it, an element that `ExplodesUnderPressure` goes off.
constexpr float DetonatingPressure = 2.5f;

/// The block that a cell touches at its edge, or else its own.
int TouchedBlock(int cell) {
    // With blocks of four cells, cell 8 is the first of block 2 and touches block 1, cell 11 is
    // the last and touches block 3, and cells 9 and 10 give block 2 itself.
    static constexpr int Lean[BlockSize] = {-1, 0, 0, 1};
    return int(unsigned(cell) / BlockSize) + Lean[unsigned(cell) % BlockSize];
}

// Only the neighbour is tested for being an open heat switch, because `ExchangeHeat` has already
// turned back a particle that is one itself.
[[gnu::noinline]] bool AreKeptApart(int type, int otherType, const Particle& other) {
    const auto carriesColour = [](int id) { return IsOneOf(id, PT_BRAY, PT_BIZR, PT_BIZRG); };
    return IsOpenHeatSwitch(otherType, other) || (type == PT_FILT && carriesColour(otherType)) ||
           (otherType == PT_FILT && (carriesColour(type) || type == PT_PHOT)) ||
           (type == PT_ELEC && otherType == PT_DEUT) || (type == PT_DEUT && otherType == PT_ELEC);
}

/// All that happens to one particle in one frame.
class Turn {
public:
    Turn(Simulation& owner, const ElementFactTable& factTable, int slot)
        : sim(owner),
          facts(factTable),
          part(owner.parts[slot]),
          index(slot),
          x(part.CellX()),
          y(part.CellY()),
          typeAtStart(part.type),
          type(part.type),
          element(&owner.ElementOf(type)) {}

    // Each step that can destroy or change the particle reports whether it is still there, and the
    // turn ends at once when it is not. The air is stirred with the old velocity before
    // `Accelerate` lets the particle pick up speed from that air. The pull is worked out once and
    // passed on to the move.
    void Take() {
        // The order matters: the type must be a valid element and the cell in the live area before
        // anything is looked up by them. The block of margin also keeps the reads of neighbouring
        // cells and blocks further on inside the field.
        if (!IsElementId(type) || !InLiveArea(x, y) || !SurvivesWall()) {
            sim.PartKill(index);
            return;
        }
        StirAir();
        const Vec2 pull = Pull();
        Accelerate(pull);
        LookAround();

        if (!sim.legacyHeat && !ExchangeHeat())
            return;
        if (type == PT_LIFE)
            part.temp = ClampTemperature(part.temp - 50.0f);
        if (!MeetPoweredWalls() || !EndurePressure())
            return;

        // Most of the cost is saved here for matter at rest, which needs no context and no move.
        if (!HasBehaviour() && !IsMoving())
            return;
        UpdateContext self = Context();
        // The velocity is tested again because the behaviour may have changed it.
        if (Behave(self) && IsMoving())
            MoveParticle(self, pull);
    }

private:
    PlacedParticle Placed() const { return {part, index, x, y}; }
    float& Pressure() const { return sim.PressureAt(x, y); }

    bool IsMoving() const { return part.vx != 0 || part.vy != 0; }

    /// Takes up a change of element, and tells whether the particle is still there.
    bool Refresh() {
        type = part.type;
        element = &sim.ElementOf(type);
        return type != PT_NONE;
    }

    bool SurvivesWall() {
        const int wall = sim.wallMap.AtCell(x, y);
        if (!wall) [[likely]]
            return true;
        const bool destroys = wall == WL_ABSORB || sim.WallBlocksType(x, y, type) ||
                              (wall == WL_DETECTOR && IsOneOf(type, PT_METL, PT_SPRK));
        // Figures are spared by every wall, including a detector, which they then set off like any
        // other survivor.
        if (destroys && !IsFigure(type))
            return false;
        if (wall == WL_DETECTOR)
            sim.ElectrifyWalls(x / BlockSize, y / BlockSize);
        return true;
    }

    void StirAir() {
        float& airX = sim.air.velocityX.AtCell(x, y);
        float& airY = sim.air.velocityY.AtCell(x, y);
        // The block's air keeps the share `AirLoss` of its own velocity and takes on the share
        // `AirDrag` of the particle's.
        airX = airX * element->AirLoss + part.vx * element->AirDrag;
        airY = airY * element->AirLoss + part.vy * element->AirDrag;

        const float hotAir = element->HotAir;
        if (hotAir == 0)
            return;
        constexpr float GasPressure = 3.5f;
        // These two gases approach 3.5 and add nothing above it. With a `HotAir` of 0.01, a
        // pressure of 1.5 rises by 0.02; another element would add the full 0.01 at any pressure.
        const bool levelsOff = IsOneOf(type, PT_GAS, PT_NBLE);
        const auto raise = [&](float& pressure) {
            if (!levelsOff)
                pressure += hotAir;
            else if (pressure < GasPressure)
                pressure += (GasPressure - pressure) * hotAir;
        };
        // Spreads over the particle's own block and those to the right, below and diagonally
        // between.
        raise(sim.PressureAt(x, y));
        raise(sim.PressureAt(x, y + BlockSize));
        raise(sim.PressureAt(x + BlockSize, y));
        raise(sim.PressureAt(x + BlockSize, y + BlockSize));
    }

    Vec2 NewtonianField() const {
        return {sim.gravity.gravityX.AtCell(x, y), sim.gravity.gravityY.AtCell(x, y)};
    }

    // Solids and figures feel only the gravity of the current mode, and a solid of zero `Gravity`
    // feels none. ANAR is pushed away by the Newtonian field that draws the rest.
    Vec2 Pull() const {
        const bool isSolid = element->Has(TYPE_SOLID);
        if (isSolid && element->Gravity == 0)
            return {};
        const Vec2 pull = ModePull(sim.gravityMode, element->Gravity, x, y);
        if (type == PT_ANAR)
            return SubtractVec2(pull, NewtonianField());
        return isSolid || IsFigure(type) ? pull : AddVec2(pull, NewtonianField());
    }

    void Accelerate(Vec2 pull) {
        const float kept = type == PT_SPNG && (part.flags & FLAG_MOVABLE) ? 1.0f : element->Loss;
        part.vx = part.vx * kept + element->Advection * sim.air.velocityX.AtCell(x, y) + pull.X;
        part.vy = part.vy * kept + element->Advection * sim.air.velocityY.AtCell(x, y) + pull.Y;
        if (element->Diffusion != 0) {
            // A draw of 0 gives -1 and one of 2^30 gives 0, so the kick can go either way.
            const auto jitter = [] { return float(rng::Next()) * 0x1p-30f - 1; };
            part.vx += element->Diffusion * jitter();
            part.vy += element->Diffusion * jitter();
        }
    }

    // A snapshot of the ordinary layer, used for both the heat and the counts in `Context`. Energy
    // particles are not seen as neighbours.
    void LookAround() {
        const auto above = sim.pmap[y - 1];
        const auto level = sim.pmap[y];
        const auto below = sim.pmap[y + 1];
        around = {above[x - 1], level[x - 1], below[x - 1], above[x],
                  below[x],     above[x + 1], level[x + 1], below[x + 1]};
    }

    // Empty cells count among `others` too: three neighbours of the same type, one different and
    // four empty cells give 4 empty and 5 others. Comparing with `typeAtStart` keeps the count
    // independent of a change of element during this turn.
    UpdateContext Context() const {
        int empty = 0;
        int others = 0;
        for (const MapEntry entry : around) {
            empty += !entry;
            others += entry.Type() != typeAtStart;
        }
        return {Placed(), sim, empty, others};
    }

    /// Tells whether the particle is still there.
    bool ExchangeHeat() {
        // Gel conducts by the water it has soaked up.
        const float wetness = type == PT_GEL ? Rounded(part.tmp * 2.55f) : 1.0f;
        // Other liquids convect in each turn, but gel only by chance: a `tmp` of 40 gives a
        // wetness of about 102 against a draw from 1 to 255, and dry gel never does.
        if (element->Has(TYPE_LIQUID) && (type != PT_GEL || wetness > rng::Between(1, 255)))
            Convect();

        // For anything but gel the chance to conduct is `HeatConduct` in 250. A turn that fails it
        // also skips the changes by temperature, but still brings the temperature into range.
        if (IsOpenHeatSwitch(type, part) ||
            !(Rounded(wetness * element->HeatConduct) > rng::Below(250))) {
            part.temp = ClampTemperature(part.temp);
            return true;
        }
        if (sim.ambientHeat && !element->Has(PROP_NOAMBHEAT))
            ExchangeWithAir();
        Conduct();
        if (ChangeByTemperature())
            return Refresh();
        if (type == PT_LAVA)
            TendLava(part);
        return true;
    }

    // Swaps heat with the particle two cells up if that is of the same type and cooler, so warmth
    // rises through a liquid. An empty cell yields index 0, but its type cannot match, so that
    // slot is left alone.
    void Convect() {
        const MapEntry above = sim.pmap[y - 2][x];
        float& upper = sim.parts[above.Index()].temp;
        if (above.Type() == type && part.temp > upper)
            std::swap(part.temp, upper);
    }

    void ExchangeWithAir() {
        float& airHeat = sim.air.airHeat.AtCell(x, y);
        // The particle gains exactly what the air loses: at 300 against air at 400, they end at
        // 304 and 396. `Conduct` clamps the particle's temperature afterwards.
        const float gained = ClampFloat((airHeat - part.temp) * 0.04f, -MAX_TEMP, MAX_TEMP);
        part.temp += gained;
        airHeat -= gained;
    }

    /// The particle and the neighbours it conducts to all take their mean temperature.
    void Conduct() {
        // Stands in for the neighbours that take no part, which saves a branch on each.
        float nothing = 0;
        std::array<float*, 8> temperatures;
        // Starts at 1 for the particle itself. At 300 with two sharing neighbours at 360 and 420,
        // the sum of 1080 over 3 leaves all of them at 360.
        int count = 1;
        float sum = 0;
        const bool isChoosy = facts[type].isChoosy;
#pragma GCC unroll 8
        for (std::size_t i = 0; i < around.size(); ++i) {
            const ElementFacts& neighbour = facts[around[i].Type()];
            Particle& other = sim.parts[around[i].Index()];
            bool shares = neighbour.sharesHeat;
            if (isChoosy | neighbour.isChoosy) [[unlikely]]
                shares &= !AreKeptApart(type, around[i].Type(), other);
            temperatures[i] = shares ? &other.temp : &nothing;
            sum += *temperatures[i];
            count += shares;
        }
        const float mean = ClampTemperature(Rounded((sum + part.temp) / float(count)));
        part.temp = mean;
#pragma GCC unroll 8
        // Written only after all the sums are done, since `nothing` must stay 0 while it is being
        // added.
        for (float* temperature : temperatures)
            *temperature = mean;
    }

    /// Tells whether the element changed.
    bool ChangeByTemperature() {
        // Ice and snow may not carry themselves, each other or an invalid element as their
        // `ctype`.
        if (IsOneOf(type, PT_ICEI, PT_SNOW) &&
            (!IsElementId(part.ctype) || IsOneOf(part.ctype, PT_ICEI, PT_SNOW)))
            part.ctype = PT_WATR;

        // Pressure raises the boiling point.
        const auto felt = [&](bool byPressure) {
            // At a pressure of 10, a particle at 380 is judged as if it were at 360. Boiling and
            // condensing have separate flags, so either may ignore pressure.
            return byPressure ? Rounded(part.temp - 2 * Pressure()) : part.temp;
        };
        const float heat = felt(facts[type].boilsByPressure);
        if (heat > element->HighTemperature && element->HighTemperatureTransition >= 0)
            return ChangeByHeat(sim, Placed(), element->HighTemperatureTransition, heat);
        if (felt(facts[type].condensesByPressure) < element->LowTemperature &&
            element->LowTemperatureTransition >= 0)
            return ChangeByCold(sim, Placed(), element->LowTemperatureTransition);
        return false;
    }

    /// Tells whether the particle is still there.
    bool MeetPoweredWalls() {
        // A spark charges the wall it touches, while an idle conductor takes a spark from a
        // charged one. The countdown must match exactly, so a wall does not spark its neighbours
        // throughout its charge.
        if (type == PT_SPRK) {
            sim.ElectrifyWalls(TouchedBlock(x), TouchedBlock(y));
        } else if (element->Has(PROP_CONDUCTS) &&
                   sim.elecMap[TouchedBlock(y)][TouchedBlock(x)] == WallSparksAt &&
                   part.life == 0) {
            sim.Spark(Placed());
            return Refresh();
        }
        return true;
    }

    /// Tells whether the particle is still there.
    bool EndurePressure() {
        if ((element->Explosive & ExplodesUnderPressure) && Pressure() > DetonatingPressure) {
            Detonate(sim, Placed());
            // Detonation may have changed the element, and the transitions below must be those of
            // the new one.
            if (!Refresh())
                return false;
        }
        const int whenHigh = element->HighPressureTransition;
        const int whenLow = element->LowPressureTransition;
        if (whenHigh < 0 && whenLow < 0) [[likely]]
            return true;

        const float pressure = Pressure();
        const Vec2 field = NewtonianField();
        // A Newtonian field of (0.5, -1) gives a strain of 6, which is compared with
        // `HighPressure` as though it were pressure. It counts only if the pressure itself caused
        // no change.
        const float tidalStrain = 4 * Rounded(std::abs(field.X) + std::abs(field.Y));
        if (whenHigh >= 0 && pressure > element->HighPressure)
            ChangeByStrain(sim, Placed(), whenHigh, pressure);
        else if (whenLow >= 0 && pressure < element->LowPressure)
            ChangeByStrain(sim, Placed(), whenLow, pressure);
        else if (whenHigh >= 0 && tidalStrain > element->HighPressure)
            ChangeByStrain(sim, Placed(), whenHigh, tidalStrain);
        return Refresh();
    }

    // Legacy heat counts for every element, because its reactions are run from `Behave`.
    bool HasBehaviour() const {
        return element->Update || sim.scriptUpdateModes[type] != ScriptUpdateMode::None ||
               sim.legacyHeat;
    }

    /// Runs the element's own rule and its script, and tells whether the particle is to move.
    bool Behave(UpdateContext& self) {
        const ScriptUpdateMode mode = sim.scriptUpdateModes[type];
        if (element->Update && mode != ScriptUpdateMode::Instead) {
            // A true result from the rule ends the turn without a move. WARP's position is checked
            // again before the script sees it, as a script's own changes are below.
            if (element->Update(self) || (type == PT_WARP && !Follow(self)))
                return false;
        }
        if (mode != ScriptUpdateMode::None && sim.scriptUpdate && part.type) {
            if (sim.scriptUpdate(self) || !Follow(self))
                return false;
        }
        if (sim.legacyHeat)
            Element::UpdateLegacyReactions(self);
        // Rules and scripts can write any type, so an invalid one is removed before the move can
        // look it up.
        if (IsElementId(part.type))
            return true;
        sim.PartKill(index);
        return false;
    }

    /// Takes up a change of position, and tells whether the particle is still in the live area.
    bool Follow(UpdateContext& self) {
        self.x = part.CellX();
        self.y = part.CellY();
        if (InLiveArea(self.x, self.y))
            return true;
        // The particle's position has already changed, so its map entry is cleared at the cell
        // where the turn began. Checking the index leaves alone an entry that belongs to another
        // particle.
        for (CellGrid<MapEntry>* map : {&sim.pmap, &sim.energyMap}) {
            if ((*map)[y][x].Holds(index))
                (*map)[y][x] = {};
        }
        sim.PartKill(index);
        return false;
    }

    // Initialisation follows this order: `x`, `y` and the types read `part`, and `element` reads
    // `type`. The cell stays that of the start of the turn, even after `Follow`.
    Simulation& sim;
    const ElementFactTable& facts;
    Particle& part;
    const int index;
    const int x;
    const int y;
    const int typeAtStart;
    int type;
    const Element* element;

    std::array<MapEntry, 8> around; ///< column by column
};

} // namespace

void Simulation::TakeTurns() {
    // The bound is read afresh: what is created further on has its turn in this same pass.
    for (int index = 0; index <= lastActiveIndex; ++index) {
        if (parts[index].type)
            Turn(*this, facts, index).Take();
    }
}
