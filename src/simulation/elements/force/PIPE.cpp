/*
 * Carries particles through a network of segments, each holding at most one particle packed into
 * its own fields. `ctype` is the stage: BuildShell lays brick around a new segment, AwaitExit
 * waits for a gap in it, and ColourNeighbours spreads the wave from there. A coloured segment that
 * is switched on runs Convey, which passes cargo along through TransferContents and HandOver, then
 * trades with one random cell beside it. `life` times the stages, while `tmp` packs cargo type,
 * directions, switch state and pending commands together, so a write must spare the bits it does
 * not mean to change.
 */
#include "simulation/Spectrum.h"
#include "simulation/elements/common/Cargo.h"
#include "simulation/elements/force/Force.h"

namespace {

/// A new pipe grows a shell of brick. Where that is opened, a wave of three colours sets off
/// through the pipe, and cargo travels against it.
namespace pipes {

using enum Element_PIPE::Bits;

/// A segment's `ctype`.
enum Stage { New, Uncoloured, Red, Green, Blue };

constexpr unsigned PendingCommands = ReversePending | OffPending | OnPending;
constexpr int DirectionShift = 10;
constexpr int WayBackShift = 4; ///< from the direction and its flag to those of the way back
// Bits 10 to 12 and the flag. Shifted up by WayBackShift, the same mask covers the way back, with
// its direction in bits 14 to 16.
constexpr unsigned DirectionBits = Directed | 7 << DirectionShift;

/// In `flags`: the cargo came from a segment earlier in the pass, and has moved enough for a frame.
constexpr unsigned JustLoaded = 0x10000;
constexpr int StepsPerTurn = 2;

// A segment's `life` times the wave.
constexpr int FreshlyColoured = 6;
// As `life` drops by one a frame from 6, the wave needs about three frames for each segment.
constexpr int ColoursNeighboursAt = 3;

/// A new segment colder than this takes its colour from its temperature, and builds no shell.
constexpr float PresetBelow = 272.15f;

/// By direction; 7 - k is the opposite of k.
constexpr ui::Point Sides[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                               {0, 1},   {1, -1}, {1, 0},  {1, 1}};

constexpr bool IsPipe(int type) {
    return type == PT_PIPE || type == PT_PPIP;
}

bool IsColoured(const Particle& segment) {
    return segment.ctype >= Red && segment.ctype <= Blue;
}

// The wave runs Red, Blue, Green, Red: 2 % 3 + 2 = 4, 4 % 3 + 2 = 3, 3 % 3 + 2 = 2.
constexpr int NextColour(int colour) {
    return colour % 3 + Red;
}

// Undoes NextColour, so that ColourNeighbours can tell the side the wave came from.
constexpr int PreviousColour(int colour) {
    return (colour - 1) % 3 + Red;
}

int CargoTypeOf(const Particle& segment) {
    return int(segment.tmp & CargoType);
}

void SetCargoType(Particle& segment, int type) {
    segment.tmp = int((segment.tmp & ~CargoType) | (type & CargoType));
}

void DescribeCargo(const Particle& segment, Particle& cargo) {
    cargo.type = CargoTypeOf(segment);
    RestoreCargo(segment, cargo);
    // White light has too many bits for a float, and comes back rounded up.
    if (cargo.type == PT_PHOT && cargo.ctype == FullSpectrum + 1)
        cargo.ctype = FullSpectrum;
}

// The cargo must be described before the type is cleared, since the description reads that type.
void Unload(const Simulation& sim, Particle& segment, Particle& cargo) {
    DescribeCargo(segment, cargo);
    SetCargoType(segment, PT_NONE);
    // Matter comes out at rest; energy particles keep their velocity.
    if (!sim.elements[cargo.type].Has(TYPE_ENERGY))
        cargo.vx = cargo.vy = 0;
    cargo.tmp2 = 0;
    cargo.flags = 0;
    cargo.dcolour = 0;
}

// Creates the particle first, so that cargo stays in the segment when the cell refuses it.
void Eject(Simulation& sim, Particle& segment, ui::Point cell) {
    const int made = sim.PartCreate(CREATE_CHECKED, cell.X, cell.Y, CargoTypeOf(segment));
    if (made >= 0)
        Unload(sim, segment, sim.parts[made]);
}

/// From a segment or a storage, both of which keep the type in the low byte of `tmp`.
void MoveCargo(Particle& from, Particle& to) {
    SetCargoType(to, CargoTypeOf(from));
    CopyCargo(from, to);
    SetCargoType(from, PT_NONE);
}

/// Tells whether the cell holds a pipe or a portal that took the cargo.
bool HandOver(Simulation& sim, Particle& segment, ui::Point cell, int steps, int origin) {
    if (!InField(cell.X, cell.Y))
        return false;
    const MapEntry entry = sim.pmap[cell.Y][cell.X];
    Particle& other = sim.parts[entry.Index()];
    if (entry.Type() == PT_PRTI) {
        // A portal channel without a free slot refuses the cargo, which then stays where it is.
        Particle* slot = FirstFreeSlot(sim.portalStore[ChannelOf(other.temp)][steps]);
        if (slot)
            Unload(sim, segment, *slot);
        return slot != nullptr;
    }
    // Refusing the next colour keeps cargo moving against the wave: a Red segment gives to Red or
    // Green, but not to Blue.
    if (!IsPipe(entry.Type()) || other.ctype == NextColour(segment.ctype) ||
        !Element_PIPE::IsEmpty(other))
        return false;
    MoveCargo(segment, other);
    // A segment with a higher index has its own update still to come in this pass, and would carry
    // the cargo further without this mark.
    if (entry.Index() > origin)
        other.flags |= JustLoaded;
    // Recurses with the same `origin`, so later steps are still compared with the segment whose
    // turn it is.
    Element_PIPE::TransferContents(sim, entry.Index(), steps + 1, origin);
    return true;
}

// Expects an empty segment, as Load and MoveCargo overwrite what it holds. A loose particle is
// copied before it is killed; a storage only gives up its contents.
void TakeIn(Simulation& sim, Particle& segment, const Neighbour& other) {
    if (sim.elements[other.type].Has(LooseMatter)) {
        CutLoose(sim, other.index);
        Element_PIPE::Load(segment, other.part);
        sim.PartKill(other.index);
    } else if (other.type == PT_STOR && IsElementId(other.part.tmp) &&
               sim.elements[other.part.tmp].Has(LooseMatter)) {
        MoveCargo(other.part, segment);
    }
}

void Convey(UpdateContext& self) {
    Particle& segment = self.part;
    // The mark costs the segment one transfer and is then gone, but the exchange with the cell
    // beside it below still takes place.
    if (segment.flags & JustLoaded)
        segment.flags &= ~JustLoaded;
    else
        Element_PIPE::TransferContents(self.sim, self.index, 0, self.index);
    if (!self.otherNeighbours)
        return;

    const ui::Point side = Sides[rng::Below(8)];
    const auto other = self.NeighbourAt<Layer::OrdinaryFirst>(side.X, side.Y);
    if (Element_PIPE::IsEmpty(segment)) {
        if (other)
            TakeIn(self.sim, segment, *other);
    } else if (!other && self.emptyNeighbours) {
        Eject(self.sim, segment, ui::Point{self.x, self.y} + side);
    }
}

// Swapping Red and Blue (6 - 2 = 4, while Green stays 3) turns the colour order round, and with it
// the way HandOver lets cargo go.
void Reverse(Particle& segment) {
    segment.tmp ^= Reversed;
    if (IsColoured(segment))
        segment.ctype = Red + Blue - segment.ctype;
    if (segment.tmp & SingleFile) {
        // Exchanges the two direction fields by flipping the bits in which they differ. With 1 and
        // 6 the difference is 7, which leaves 6 and 1. The flags change places too, so a segment
        // without a way back ends up undirected.
        const unsigned difference = (segment.tmp ^ segment.tmp >> WayBackShift) & DirectionBits;
        segment.tmp ^= difference | difference << WayBackShift;
    }
}

void ObeyCommands(UpdateContext& self) {
    Particle& segment = self.part;
    const bool wasOn = !(segment.tmp & SwitchedOff);
    // On wins when both commands are pending; with neither, the state stays as it was.
    const bool isOn = (segment.tmp & OnPending) || (wasOn && !(segment.tmp & OffPending));
    if (isOn != wasOn) {
        segment.tmp ^= SwitchedOff;
        self.ForEachNeighbour<2>([&](Neighbour other) {
            if (other.type == PT_BRCK)
                other.part.tmp = isOn;
        });
    }
    if (segment.tmp & ReversePending)
        Reverse(segment);
    // Cleared together, so that each command acts once.
    segment.tmp &= ~PendingCommands;
}

void BuildShell(UpdateContext& self) {
    constexpr int StartsAt = 10;
    Particle& segment = self.part;
    if (segment.life > StartsAt)
        return;
    // `life` becomes 0, not FreshlyColoured, so a preset segment never reaches the count at which
    // it would colour its neighbours. Below zero it stays New.
    if (segment.temp < PresetBelow) {
        if (segment.temp >= 0)
            segment.ctype = segment.temp > 173.25f ? Red : segment.temp > 73.25f ? Green : Blue;
        segment.life = 0;
        return;
    }
    // Runs again each frame while `life` falls from 10, so a cell that empties in the meantime is
    // bricked up too.
    self.ForEachOffset<2>([&](int dx, int dy) {
        Particle* brick = self.EntryAt(dx, dy) ? nullptr : self.CreateAt(dx, dy, PT_BRCK);
        if (brick && segment.type == PT_PPIP)
            brick->tmp = 1;
    });
    if (segment.life < 2)
        segment.ctype = Uncoloured;
}

bool IsExit(const UpdateContext& self, int dx, int dy) {
    if (self.EntryAt(dx, dy))
        return false;
    switch (self.sim.wallMap.AtCell(self.x + dx, self.y + dy)) {
    case WL_AIRONLY:
    case WL_WALL:
    case WL_CONDUCTIVE: return false;
    // An E-wall counts as an opening only while it has power.
    case WL_EWALL: return self.sim.elecMap.AtCell(self.x + dx, self.y + dy) != 0;
    default: return true;
    }
}

/// A segment that finds an opening counts down, and then starts the wave.
void AwaitExit(UpdateContext& self) {
    // The count runs from 50 through 5 to 2. If another segment's wave arrives first, the stage is
    // no longer Uncoloured and the rest of the count is never acted on.
    Particle& segment = self.part;
    switch (segment.life) {
    case 0:
        if (self.AnyOffset<1>([&](int dx, int dy) { return IsExit(self, dx, dy); }))
            segment.life = 50;
        break;
    case 5:
        if (!self.AnyNeighbour<1>([](Neighbour other) { return IsPipe(other.type); }))
            segment.tmp |= SingleFile;
        break;
    case 2:
        segment.ctype = Red;
        segment.life = FreshlyColoured;
        break;
    }
}

// Passes the wave on by one cell. Pipes of the previous colour are where it came from, and are
// left out of the count of ways onward.
void ColourNeighbours(UpdateContext& self) {
    Particle& segment = self.part;
    Particle* onward = nullptr;
    int onwardCount = 0;
    // Empty cells are not counted, so this is a true direction only inside the shell.
    int direction = -1;
    self.ForEachNeighbour<1>([&](Neighbour other) {
        ++direction;
        if (!IsPipe(other.type) || other.part.ctype == PreviousColour(segment.ctype))
            return;
        onward = &other.part;
        ++onwardCount;
        if (other.part.ctype != Uncoloured)
            return;
        other.part.ctype = NextColour(segment.ctype);
        other.part.life = FreshlyColoured;
        // The neighbour stores the direction in which the wave reached it, and sends cargo the
        // opposite way. With direction 4, {0, 1}, it delivers to the cell above, which is this
        // segment; this one stores 3 as its way back, for use after Reverse.
        if (segment.tmp & SingleFile) {
            other.part.tmp |= Directed | direction << DirectionShift;
            segment.tmp |= ((7 - direction) << DirectionShift | Directed) << WayBackShift;
        }
    });
    // With a single way onward there is no branch, so the next segment may record directions when
    // its own turn to colour comes.
    if (onwardCount == 1)
        onward->tmp |= SingleFile;
}

// Rebuilds the cargo as a temporary particle, so that its element's own graphics function can draw
// it when no look is stored for that type.
void ShowCargo(const GraphicsContext& self, Look& look) {
    Particle cargo;
    DescribeCargo(self.part, cargo);
    if (const std::optional<Look>& stored = self.storedLooks[cargo.type]) {
        look = *stored;
        return;
    }
    const Element& element = self.sim.elements[cargo.type];
    const ElementGraphicsFunc graphics =
        element.Graphics ? element.Graphics : Element::BaseGraphics;
    look.colour = Rgba::FromPixel(element.Colour, look.colour.A);
    graphics({self.sim, cargo, self.x, self.y, self.decorationsEnabled, self.storedLooks}, look);
}

/// A cooled segment already shows the colour that it is going to take.
int ShownStage(const Particle& segment) {
    const float temp = segment.temp;
    if (IsColoured(segment) || segment.ctype == Uncoloured || temp >= PresetBelow)
        return segment.ctype;
    if (temp > 173.25f)
        return Red;
    if (temp > 73.25f && temp <= 173.15f)
        return Green;
    return temp >= 0 && temp <= 73.15f ? Blue : New;
}

} // namespace pipes

} // namespace

Element_PIPE::Element_PIPE() : Element(FixedSolid(SC_FORCE)) {
    Identifier = "DEFAULT_PT_PIPE";
    Name = "PIPE";
    Description = "PIPE, moves particles around. Once the BRCK generates, erase some for the exit. "
                  "Then the PIPE generates and is useable.";
    Colour = 0x444444;
    AirLoss = 0.95f;
    Hardness = 0;
    Temperature = ZeroCelsius;
    HeatConduct = 0;
    // The shell, the countdown and the wave all rely on `life` falling by itself.
    Properties |= PROP_LIFE_DEC;
    HighPressure = 10.0f;
    HighPressureTransition = PT_BRMT;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

void Element_PIPE::Load(Particle& pipe, const Particle& cargo) {
    pipes::SetCargoType(pipe, cargo.type);
    StowCargo(pipe, cargo);
}

// Moves cargo up to two segments in a turn, as HandOver calls back with `steps` raised by one.
// `origin` is the index of the segment whose update started the move.
void Element_PIPE::TransferContents(Simulation& sim, int index, int steps, int origin) {
    Particle& segment = sim.parts[index];
    if (IsEmpty(segment) || steps >= pipes::StepsPerTurn)
        return;
    const ui::Point cell{segment.CellX(), segment.CellY()};

    if (segment.tmp & Directed) {
        // Subtracted because the stored direction is that of the wave, and cargo goes against it.
        const ui::Point to = cell - pipes::Sides[segment.tmp >> pipes::DirectionShift & 7];
        // A directed segment ejects only straight ahead into an empty cell; if something else is
        // there, the cargo waits.
        if (!pipes::HandOver(sim, segment, to, steps, origin) && InField(to.X, to.Y) &&
            !sim.pmap[to.Y][to.X])
            pipes::Eject(sim, segment, to);
        return;
    }
    // One draw holds all three tries.
    const int draw = rng::Next();
    // Each try takes three bits of the draw, so the same side can come up twice. Without a taker
    // the cargo stays, and Convey may eject it.
    for (const int shift : {0, 3, 6}) {
        if (pipes::HandOver(sim, segment, cell + pipes::Sides[draw >> shift & 7], steps, origin))
            return;
    }
}

int Element_PIPE::UpdateFunc(UpdateContext& self) {
    Particle& segment = self.part;
    // Commands come first, so that switching or reversing already applies to this turn.
    if (segment.tmp & pipes::PendingCommands)
        pipes::ObeyCommands(self);

    if (segment.ctype == pipes::New) {
        pipes::BuildShell(self);
    } else if (segment.ctype == pipes::Uncoloured) {
        pipes::AwaitExit(self);
    } else if (pipes::IsColoured(segment) && !(segment.tmp & SwitchedOff)) {
        // At this count the segment spends its turn on colouring and conveys nothing.
        if (segment.life == pipes::ColoursNeighboursAt)
            pipes::ColourNeighbours(self);
        else
            pipes::Convey(self);
    }
    return 0;
}

LookHolds Element_PIPE::GraphicsFunc(const GraphicsContext& self, Look& look) {
    if (!IsEmpty(self.part)) {
        pipes::ShowCargo(self, look);
        return LookHolds::ForParticle;
    }
    switch (pipes::ShownStage(self.part)) {
    case pipes::Red: look.colour = {50, 1, 1, look.colour.A}; break;
    case pipes::Green: look.colour = {1, 50, 1, look.colour.A}; break;
    case pipes::Blue: look.colour = {1, 1, 50, look.colour.A}; break;
    }
    return LookHolds::ForParticle;
}
