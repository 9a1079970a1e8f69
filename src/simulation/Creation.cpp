// How particles come into being, and what each element starts with.
#include "simulation/LifeTypes.h"
#include "simulation/Simulation.h"
#include "simulation/Spectrum.h"
#include "simulation/elements/special/Special.h"
#include "util/Random.h"

#include <algorithm>
#include <cmath>

namespace {

// A type carries two numbers: the element id in the low byte and a creation value in the bits
// above it. 0x30D, for instance, is element 13 with value 3.
constexpr int ElementIn(int type) {
    return type & 0xFF;
}

// The shift is done unsigned, so a negative type brings in zeros from the top and not copies of
// its sign bit.
constexpr int CreationValueIn(int type) {
    return static_cast<int>(static_cast<unsigned>(type) >> 8);
}

// Raises the pressure at the cell and at the points one block to the right, below and diagonally.
// Each point is checked by itself, since those a block away can lie outside the field.
void PuffAir(Simulation& sim, int x, int y) {
    constexpr float Puff = 0.03f;
    for (const int cellX : {x, x + BlockSize}) {
        for (const int cellY : {y, y + BlockSize}) {
            if (InField(cellX, cellY))
                sim.PressureAt(cellX, cellY) += Puff;
        }
    }
}

// The paint's own refusal is tested first, so PROP_NOCTYPEDRAW wins even over a canvas that has
// PROP_DRAWONCTYPE.
bool TakesPaintAsCtype(const Simulation& sim, int canvas, int paint) {
    if (sim.elements[paint].Has(PROP_NOCTYPEDRAW))
        return false;
    if (sim.elements[canvas].Has(PROP_DRAWONCTYPE))
        return true;
    if (canvas == PT_STOR)
        return !sim.elements[paint].Has(TYPE_SOLID);
    return IsOneOf(canvas, PT_PCLN, PT_PBCN) && !IsOneOf(paint, PT_PSCN, PT_NSCN);
}

/// Painting over a clone or its like tells it which element to work with.
void PaintOnto(Simulation& sim, MapEntry occupant, int type) {
    const int paint = ElementIn(type);
    const int lifeType = CreationValueIn(type);
    const bool paintsLife = paint == PT_LIFE && IsLifeType(lifeType);
    const int canvas = occupant.Type();
    Particle& part = sim.parts[occupant.Index()];

    // PT_DTEC is tested here and not in TakesPaintAsCtype, so it also takes paints with
    // PROP_NOCTYPEDRAW; only its own kind is refused.
    if (TakesPaintAsCtype(sim, canvas, paint) || (canvas == PT_DTEC && paint != PT_DTEC)) {
        part.ctype = paint;
        // The ctype can only say PT_LIFE; which kind of life goes into a second field, `tmp` here
        // and `tmp2` for PT_CRAY. PT_STOR keeps its `tmp` untouched.
        if (paintsLife && canvas != PT_STOR)
            part.tmp = lifeType;
    } else if (canvas == PT_PSTN && !IsOneOf(paint, PT_FRME, PT_PSTN)) {
        part.ctype = paint;
    } else if (canvas == PT_CRAY && paint != PT_CRAY) {
        part.ctype = paint;
        if (paintsLife)
            part.tmp2 = lifeType;
        part.temp = sim.elements[paint].Temperature;
    }
}

// Decides for CREATE_CHECKED. Figures fit anywhere, and a spawn point never stands in the way of a
// new particle.
bool HasRoomFor(const Simulation& sim, int element, int x, int y) {
    const MapEntry occupant = sim.pmap[y][x];
    if (IsFigure(element) || IsOneOf(occupant.Type(), PT_SPAWN, PT_SPAWN2))
        return true;
    // Over an occupant only Move::Share will do, because the new particle has to stay in the same
    // cell with it.
    if (occupant)
        return sim.ClassifyMove(element, x, y) == Move::Share;
    // An empty cell without a wall is accepted at once; ClassifyMove is asked only where a wall
    // may object.
    return !sim.wallMap.AtCell(x, y) || sim.ClassifyMove(element, x, y) != Move::Blocked;
}

void Launch(Particle& part, float speed, float radians) {
    part.vx = speed * std::cos(radians);
    part.vy = speed * std::sin(radians);
}

/// A bolt sets off roughly along gravity, and any way where there is next to none.
void AimLightning(const Simulation& sim, Particle& bolt) {
    constexpr float WeakestPull = 0.04f;
    constexpr float WeakestPullSquared = 0.0016f;
    constexpr int MilliradiansInTurn = 6284;
    constexpr float DegreesPerRadian = 57.29578f;
    Vec2 pull = sim.GravityAt(bolt.CellX(), bolt.CellY(), 1.0f, 1.0f);
    const float squared = pull.X * pull.X + pull.Y * pull.Y;
    // Squared lengths are compared, so the root is taken only for a weak pull. What is missing up
    // to 0.04 is then added in a random direction: no pull at all gets a push of 0.04, a pull of
    // 0.03 one of 0.01.
    if (squared < WeakestPullSquared) {
        const float radians = 0.001f * rng::Below(MilliradiansInTurn);
        const float missing = WeakestPull - std::sqrt(squared);
        pull.X += missing * std::cos(radians);
        pull.Y += missing * std::sin(radians);
    }
    constexpr int FullTurn = 360;
    constexpr int Spread = 40; // degrees, centred on the pull
    // Rows count downwards, so y is negated to make the angle run anticlockwise with 90 pointing
    // up.
    const int degrees = ToInt(Rounded(std::atan2(-pull.Y, pull.X) * DegreesPerRadian));
    // The full turn is added before the remainder is taken, because atan2 can give down to -180
    // and a negative operand would leave a negative remainder. A pull straight down is -90 degrees
    // and ends up between 250 and 289.
    bolt.tmp = (degrees + FullTurn - Spread / 2 + rng::Below(Spread)) % FullTurn;
    bolt.tmp2 = 4;
}

/// `life` for the elements that set nothing else.
int InitialLife(int element) {
    switch (element) {
    case PT_FIRE: return FreshFlameLife();
    case PT_LAVA: return rng::Between(240, 359);
    case PT_PLSM:
    case PT_HFLM: return rng::Between(50, 199);
    case PT_WARP: return rng::Between(70, 164);
    case PT_SING: return rng::Between(60, 109);
    case PT_IGNT: return 3;
    case PT_DEUT:
    case PT_PUMP:
    case PT_GPMP: return 10;
    case PT_BRAY: return 30;
    case PT_FSEP:
    case PT_EMBR: return 50;
    case PT_PIPE:
    case PT_PPIP: return 60;
    case PT_ACID:
    case PT_CAUS: return 75;
    case PT_FRZW: return 100;
    case PT_BCOL: return 110;
    default: return 0;
    }
}

void InitialiseRadiation(Particle& part) {
    if (part.type == PT_NEUT) {
        // The factor is close to 1/127, so neutrons start at speeds from about 1 to 2 cells per
        // frame, in a direction of whole degrees.
        const float speed = rng::Between(128, 255) * 0.007874016f;
        Launch(part, speed, rng::Below(360) * 0.01745328f);
        part.life = rng::Between(480, 959);
    } else if (part.type == PT_PHOT) {
        // 0.7854 is an eighth of a turn in radians: photons start in one of eight directions, all
        // at speed 3.
        Launch(part, 3, rng::Below(8) * 0.7854f);
        part.life = PhotonLife;
        part.ctype = FullSpectrum;
    } else {
        Launch(part, 2, rng::Below(360) * 0.017453279f);
        part.life = PhotonLife;
    }
}

void InitialiseTron(Particle& head) {
    const int hue = rng::Below(360);
    const int heading = rng::Below(4);
    // Bit 0 is set, the heading takes bits 5 and 6, and the hue starts at bit 7. Heading 2 with
    // hue 100 gives 1 + 64 + 12800 = 12865.
    head.tmp = 1 | heading << 5 | hue << 7;
    head.tmp2 = 4;
    head.life = 5;
}

// Expects a particle whose type, position and temperature are already filled in: the pressure
// reading and the aim of lightning both use its cell.
void Initialise(const Simulation& sim, Particle& part, int value, bool byBrush) {
    const auto setLifeAndTmp = [&](int life, int tmp) {
        part.life = life;
        part.tmp = tmp;
    };
    // Kept apart from the switch because PT_QRTZ also has a case of its own there, while the other
    // two go on to the default.
    if (IsOneOf(part.type, PT_GLAS, PT_QRTZ, PT_TUNG))
        part.aux[1] = sim.PressureAt(part.CellX(), part.CellY());

    switch (part.type) {
    case PT_NEUT:
    case PT_PHOT:
    case PT_ELEC: InitialiseRadiation(part); break;
    case PT_TRON: InitialiseTron(part); break;
    case PT_COAL: setLifeAndTmp(110, 50); break;
    case PT_FUSE: setLifeAndTmp(50, 50); break;
    case PT_EXOT: setLifeAndTmp(1000, 244); break;
    case PT_ICEI: part.ctype = PT_WATR; break;
    case PT_BIZR:
    case PT_BIZRG:
    case PT_BIZRS: part.ctype = BizarreSpectrum; break;
    case PT_MORT: part.vx = 2; break;
    case PT_TESC: part.tmp = std::min(value, 300); break;
    case PT_QRTZ:
    case PT_PQRT: part.tmp = rng::Below(11); break;
    case PT_CLST: part.tmp = rng::Below(7); break;
    case PT_MERC: part.tmp = 10; break;
    case PT_SOAP: part.tmp = part.tmp2 = -1; break;
    case PT_DTEC:
    case PT_TSNS: part.tmp2 = 2; break;
    case PT_LIFE:
        // With a value that is no life type, `ctype` and `tmp` stay as they were in the fresh
        // particle.
        if (IsLifeType(value)) {
            part.ctype = value;
            part.tmp = LifeTypes[value].rule.LiveState();
        }
        break;
    case PT_LIGH:
        // A bolt drawn with the brush keeps the life and temperature it came with; the aim is set
        // either way.
        if (!byBrush) {
            part.life = 30;
            part.temp = 4500;
        }
        AimLightning(sim, part);
        break;
    default: part.life = InitialLife(part.type);
    }
}

/// Null when the player is already in the field, or there are too many fighters.
StickmanState* ClaimFigure(Simulation& sim, Particle& head) {
    // Each player has one fixed state, while fighters share an array and have to look for a free
    // place in it.
    if (head.type != PT_FIGH) {
        StickmanState& player = head.type == PT_STKM ? sim.stickman1 : sim.stickman2;
        return player.spawned ? nullptr : &player;
    }
    int slot = 0;
    // Stops at the first free slot, looking no further than one past the fighter count. With slots
    // 0 and 1 in use and a count of 2, it ends at slot 2.
    while (slot < MaxFighters && slot <= sim.fighterCount && sim.fighters[slot].spawned)
        ++slot;
    // The bound is tested first, so the array is not read at MaxFighters.
    if (slot == MaxFighters || sim.fighters[slot].spawned)
        return nullptr;
    // The head remembers its slot, which is the link from the particle to its state.
    head.tmp = slot;
    ++sim.fighterCount;
    sim.fighters[slot].element = PT_DUST;
    return &sim.fighters[slot];
}

// Returns false before changing the head when there is no state to claim; PartCreate then empties
// the particle again.
bool SpawnFigure(Simulation& sim, Particle& head) {
    StickmanState* figure = ClaimFigure(sim, head);
    if (!figure)
        return false;
    head.life = 100;
    Element_STKM::ResetLimbs(*figure, head);
    figure->spawned = true;
    figure->flying = false;
    if (head.type != PT_FIGH) {
        const int spawnPoint = head.type == PT_STKM ? PT_SPAWN : PT_SPAWN2;
        // This calls PartCreate from within PartCreate. If the spawn point already exists the
        // inner call returns -1, and the figure appears all the same.
        sim.PartCreate(CREATE_FORCED, head.CellX(), head.CellY(), spawnPoint);
    }
    return true;
}

std::uint32_t GrainTint(Pixel colour, int drift) {
    // One shade is common to the three channels and lightens or darkens the grain, while the extra
    // 0 to 19 drawn for each channel shifts its hue. With no drift a channel moves by about -25 to
    // 23.
    const int shade = rng::Between(-15, 14) + drift - 10;
    Rgba tint = Rgba::FromPixel(colour);
    for (int* channel : {&tint.R, &tint.G, &tint.B})
        *channel = ClampToByte(*channel + shade + rng::Below(20));
    return tint.ToArgb();
}

} // namespace

int FreshFlameLife() {
    return rng::Between(120, 169);
}

// Returns the particle's index, or -1 when none was made. `index` is either one of the CREATE_
// modes or an existing particle to be turned into the new type in place. A result of -1 can still
// have had an effect, such as painting an occupant.
int Simulation::PartCreate(int index, int x, int y, int type) {
    const int id = ElementIn(type);
    const Element& element = elements[id];
    // Must come first, since the steps below read the maps at (x, y) without checking again.
    if (!InField(x, y) || !element.Enabled)
        return -1;
    if (type == SPC_AIR) {
        PuffAir(*this, x, y);
        return -1;
    }
    // A spark is no new particle but a state of the conductor already in the cell.
    if (id == PT_SPRK)
        return SparkCell(index, x, y);
    // There can be one spawn point of each kind; the count is raised at the end of a successful
    // creation.
    if (IsOneOf(id, PT_SPAWN, PT_SPAWN2) && elementCount[id])
        return -1;

    const int slot = ChooseSlot(index, x, y, type);
    if (slot < 0)
        return -1;
    Particle& part = parts[slot];
    // Assigning the whole particle resets the fields not named here, so nothing of a former
    // occupant of the slot lives on.
    part = {.type = id, .x = float(x), .y = float(y), .temp = element.Temperature};

    if (!IsFigure(id)) {
        Initialise(*this, part, CreationValueIn(type), index == CREATE_BY_BRUSH);
    } else if (!SpawnFigure(*this, part)) {
        part.type = PT_NONE;
        return -1;
    }
    // Fighters return before the map and `elementCount` are touched; their number is kept in
    // `fighterCount`.
    if (id == PT_FIGH)
        return slot;

    // A player's cell is left to the spawn point, until the next frame step.
    if (!IsFigure(id) || element.Has(TYPE_ENERGY))
        MapOf(id)[y][x] = {slot, id};
    if (prettyRiduvas && element.Has(TYPE_PART))
        part.dcolour = GrainTint(element.Colour, sandColour);
    ++elementCount[id];
    return slot;
}

// Returns the slot to fill, or -1 when there is nothing to create, which includes the requests it
// settles itself by painting or killing.
int Simulation::ChooseSlot(int index, int x, int y, int type) {
    const int id = ElementIn(type);
    if (index == CREATE_BY_BRUSH && pmap[y][x]) {
        PaintOnto(*this, pmap[y][x], type);
        return -1;
    }
    if (index >= 0) {
        if (index >= MaxParticles || !parts[index].type)
            return -1;
        if (id == PT_NONE) {
            PartKill(index);
            return -1;
        }
        // Both calls must come while the particle still has its old type and place, which the
        // caller overwrites next.
        Unmap(index);
        ReleaseAttachments(index);
        return index;
    }

    const auto brushHasRoom = [&] {
        return !WallBlocksType(x, y, id) && !(energyMap[y][x] && elements[id].Has(TYPE_ENERGY));
    };
    const bool hasRoom = index == CREATE_FORCED || (index == CREATE_BY_BRUSH && brushHasRoom()) ||
                         (index == CREATE_CHECKED && HasRoomFor(*this, id, x, y));
    // A slot is taken only once room is certain, so a refused creation uses none up.
    return hasRoom && id != PT_NONE ? TakeFreeSlot() : -1;
}

// Returns 0 when a particle was made or a replacement had nothing to add, and 1 when PartCreate
// gave no slot, as when the brush only set an occupant's ctype.
int Simulation::PlacePart(int x, int y, int type, int flags) {
    if (flags & PAINT_REPLACE) {
        if (!InField(x, y))
            return 0;
        const MapEntry ordinary = pmap[y][x];
        // Without a chosen element any ordinary particle may be replaced, but a cell with only an
        // energy particle does not match.
        const bool matches = replaceElement
                                 ? IsOneOf(replaceElement, ordinary.Type(), energyMap[y][x].Type())
                                 : bool(ordinary);
        if (!matches)
            return 0;
        // The old particle has to go first, or the brush would paint onto it and create nothing.
        DeleteAt(x, y);
        if (type == PT_NONE)
            return 0;
    }
    return PartCreate(CREATE_BY_BRUSH, x, y, type) < 0;
}
