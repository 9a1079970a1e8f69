/*
 * Runs heads that steer themselves and leave a fading trail. In each update a head probes the room
 * around it, makes the next head in the chosen cell, hands its settings on and becomes trail.
 * There is no shared state: flags, direction and colour are packed into tmp, while tmp2 and life
 * carry the length and the timing. A head that cannot go on stays behind as a marked dead end.
 */
#include "simulation/elements/common/Power.h"
#include "simulation/elements/special/Special.h"

#include <algorithm>

namespace {

/// `tmp2` is the length of the trail. A head's `life` counts up to the next growth.
namespace tron {

// The bits of `tmp`.
constexpr int Head = 0x1;
constexpr int NeverGrows = 0x2;
constexpr int Waits = 0x4; ///< made ahead of the pass, which would move it twice in one frame
// Trail with this bit regains life in each update, which works against its decay.
constexpr int Frozen = 0x8;
constexpr int DeadEnd = 0x10;
// The direction fills two bits, 5 and 6.
constexpr int DirectionShift = 5;
constexpr int ColourShift = 11;
constexpr int ColourBits = 31 << ColourShift;
constexpr int NeverWanders = 0x10000;

/// By direction: clockwise from the left.
constexpr ui::Point Headings[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

enum Turn { Right = 1, About = 2, Left = 3 };

// Left is written as three turns to the right, which keeps the sum from going negative: from 0,
// leftwards, it gives 3, downwards.
constexpr int Turned(int direction, int turn) {
    return (direction + turn) % 4;
}

Rgba ColourOf(const Particle& part) {
    static const auto palette = [] {
        constexpr int DegreesPerEntry = 16;
        constexpr int LastHue = 352;
        std::array<Rgba, 32> colours;
        int hue = 0;
        for (Rgba& colour : colours) {
            HsvToRgb(hue, 255, 255, colour.R, colour.G, colour.B);
            // The hue reaches 352 at entry 22, and the remaining entries repeat it.
            hue = std::min(hue + DegreesPerEntry, LastHue);
        }
        return colours;
    }();
    return palette[(part.tmp & ColourBits) >> ColourShift];
}

/// Whether a head that arrives in so many frames can expect to enter a cell.
bool IsFreeAfter(const Simulation& sim, ui::Point cell, int frames) {
    const auto [x, y] = cell;
    if (!InLiveArea(x, y) || x == BlockSize || y == BlockSize || sim.wallMap.AtCell(x, y))
        return false;
    const MapEntry entry = sim.pmap[y][x];
    if (!entry)
        return true;
    const Particle& other = sim.parts[entry.Index()];
    // A switch that is on and this state of PT_INVIS let a head through.
    if ((entry.Type() == PT_SWCH && other.life >= PowerOn) ||
        (entry.Type() == PT_INVIS && other.tmp == 1))
        return true;
    const Element& element = sim.elements[entry.Type()];
    const bool expires = (element.Has(PROP_LIFE_KILL_DEC) && other.life > 0) ||
                         (element.Has(PROP_LIFE_DEC) && element.Has(PROP_LIFE_KILL));
    // Trail with 3 frames to live counts as free for a head that arrives in 5, but not for one
    // that arrives in 3.
    return expires && other.life < frames;
}

int Steer(const UpdateContext& self) {
    const auto roomTowards = [&](int direction) {
        return Element_TRON::ProbeDirection(self.sim, self.x, self.y, direction, self.part.tmp2);
    };
    const bool wanders = !(self.part.tmp & NeverWanders);
    const int straight = self.part.tmp >> DirectionShift & 3;
    const int whim = rng::Below(340);
    // Two of the 340 values cause a turn, so a head wanders about once in 170 frames.
    int best = wanders && (whim == Right || whim == Left) ? Turned(straight, whim) : straight;
    int bestRoom = roomTowards(best);
    if (bestRoom >= self.part.tmp2)
        return best;

    // After a whim, the other choices are straight on and the opposite side. Otherwise they are
    // the two sides, in random order if the head wanders. Turning back is never tried.
    int second = straight;
    int third = Turned(best, About);
    if (best == straight) {
        second = Turned(straight, wanders && rng::Below(2) == 1 ? Left : Right);
        third = Turned(second, About);
    }
    for (const int direction : {second, third}) {
        // A tie keeps the earlier choice.
        if (const int room = roomTowards(direction); room > bestRoom) {
            best = direction;
            bestRoom = room;
        }
    }
    return best;
}

/// A head moves by making the next one and turning into trail.
void Advance(UpdateContext& self, int direction) {
    constexpr int GrowsAt = 100;
    Particle& part = self.part;
    if (Particle* next = self.CreateAt(Headings[direction].X, Headings[direction].Y, PT_TRON)) {
        if (part.life >= GrowsAt) {
            part.tmp2 += !(part.tmp & NeverGrows);
            part.life = 5;
        }
        const int inherited = part.tmp & (NeverWanders | ColourBits | Frozen | NeverGrows);
        // Particles are updated in array order, so only a new head further along would have its
        // turn in this same frame.
        next->tmp = inherited | Head | direction << DirectionShift | (next > &part ? Waits : 0);
        next->ctype = part.ctype;
        next->tmp2 = part.tmp2;
        next->life = part.life + 2;
    } else {
        part.tmp |= DeadEnd;
    }
    // Each piece of trail lives as long as the trail is long. The old life has to be handed on
    // before this.
    part.life = part.tmp2;
    // Losing the head bit is what stops this particle from moving again.
    part.tmp &= ColourBits | DeadEnd | Frozen;
}

} // namespace tron

} // namespace

Element_TRON::Element_TRON() : Element(FixedSolid(SC_SPECIAL)) {
    Identifier = "DEFAULT_PT_TRON";
    Name = "TRON";
    Description =
        "Smart particles, Travels in straight lines and avoids obstacles. Grows with time.";
    Colour = 0xA9FF00;
    Hardness = 0;
    Temperature = 0;
    HeatConduct = 40;
    State = ST_NONE;
    Properties |= PROP_LIFE_DEC | PROP_LIFE_KILL;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

// In the open, a length of 3 gives 5: the three cells ahead and one on each side of the first. An
// obstacle ahead ends the search but keeps what was counted.
int Element_TRON::ProbeDirection(const Simulation& sim, int x, int y, int direction, int length) {
    const ui::Point ahead = tron::Headings[direction];
    const ui::Point across{ahead.Y, ahead.X};
    int room = 0;
    for (int step = 1; step <= length; ++step) {
        const ui::Point cell = ui::Point{x, y} + ahead * step;
        if (!tron::IsFreeAfter(sim, cell, step - 1))
            break;
        ++room;
        for (const ui::Point side : {-across, across}) {
            for (int k = 1;
                 k < length - step && tron::IsFreeAfter(sim, cell + side * k, step - 1 + k); ++k)
                ++room;
        }
    }
    return room;
}

int Element_TRON::UpdateFunc(UpdateContext& self) {
    Particle& part = self.part;
    // The new head sits out one update, then moves as usual.
    if (part.tmp & tron::Waits)
        part.tmp &= ~tron::Waits;
    else if (part.tmp & tron::Head)
        tron::Advance(self, tron::Steer(self));
    else if (part.tmp & tron::Frozen)
        ++part.life;
    return 0;
}

LookHolds Element_TRON::GraphicsFunc(const GraphicsContext& self, Look& look) {
    const Particle& part = self.part;
    look.colour = tron::ColourOf(part).WithAlpha(look.colour.A);
    if (part.tmp & tron::DeadEnd) {
        look.pixelMode |= FIRE_ADD | PMODE_FLARE;
        look.fire = look.colour.WithAlpha(255);
    }
    if (part.tmp & tron::Head) {
        look.pixelMode |= PMODE_GLOW;
    } else if (part.life < part.tmp2) {
        look.pixelMode = (look.pixelMode & ~PMODE_FLAT) | PMODE_BLEND;
        // The trail fades with its remaining life: 3 of 12 gives an opacity of about 64.
        look.colour.A = ToInt(Rounded(Rounded(float(part.life) / float(part.tmp2)) * 255));
    }
    return LookHolds::ForParticle;
}
