/*
 * Sets up a pipe that obeys sparks, and spreads a spark's command through a connected body of it.
 * FloodTrigger is a scanline flood fill: it marks a horizontal run of segments, then queues
 * unmarked segments in the rows above and below. The mark in `tmp` is both the command and the
 * record of having been visited.
 */
#include "simulation/elements/force/Force.h"
#include "simulation/elements/powered/Powered.h"

namespace {

unsigned PipeMarkOf(int conductor) {
    switch (conductor) {
    case PT_PSCN: return Element_PIPE::OnMark;
    case PT_NSCN: return Element_PIPE::OffMark;
    case PT_INST: return Element_PIPE::ReverseMark;
    default: return 0;
    }
}

} // namespace

Element_PPIP::Element_PPIP() : Element(Element_PIPE()) {
    Identifier = "DEFAULT_PT_PPIP";
    Name = "PPIP";
    Description = "Powered version of PIPE, use PSCN/NSCN to Activate/Deactivate.";
    Colour = 0x444466;
    MenuSection = SC_POWERED;
    // Puts back the default pressure limit in place of the one copied from PIPE, and with no
    // transition set, pressure does not turn it into anything.
    HighPressure = Element().HighPressure;
    HighPressureTransition = NoTransition;
}

void Element_PPIP::FloodTrigger(Simulation& sim, int x, int y, int conductor) {
    const unsigned mark = PipeMarkOf(conductor);
    const auto segmentAt = [&](int cellX, int cellY) {
        const MapEntry entry = InField(cellX, cellY) ? sim.pmap[cellY][cellX] : MapEntry();
        return entry.Type() == PT_PPIP ? &sim.parts[entry.Index()] : nullptr;
    };
    const auto lacksMark = [&](int cellX, int cellY) {
        const Particle* segment = segmentAt(cellX, cellY);
        return segment && !(segment->tmp & mark);
    };
    // Other conductors give mark 0, which no segment could ever be seen to carry, so without this
    // test the loop would not end.
    if (!mark || !lacksMark(x, y))
        return;
    sim.ppipChanged = true;

    // Kept between floods, so that frames allocate nothing.
    thread_local std::vector<ui::Point> pending;
    // Clears anything left from an earlier flood but keeps the memory.
    pending.assign(1, {x, y});
    while (!pending.empty()) {
        const ui::Point seed = pending.back();
        pending.pop_back();
        // A cell can be queued more than once, or be covered by another run while it waits.
        if (!lacksMark(seed.X, seed.Y))
            continue;

        int left = seed.X;
        int right = seed.X;
        // Runs on across segments that already have the mark; only a gap or the field's margin
        // stops it.
        while (left >= BlockSize && segmentAt(left - 1, seed.Y))
            --left;
        while (right < FieldWidth - BlockSize && segmentAt(right + 1, seed.Y))
            ++right;
        for (int column = left; column <= right; ++column)
            segmentAt(column, seed.Y)->tmp |= mark;

        // One cell wider than the run, because touching corners connect.
        const auto seedRow = [&](int row) {
            // For a run from 10 to 12 this looks at columns 9 to 13.
            for (int column = left - 1; column <= right + 1; ++column) {
                if (lacksMark(column, row))
                    pending.push_back({column, row});
            }
        };
        if (seed.Y > BlockSize)
            seedRow(seed.Y - 1);
        if (seed.Y < FieldHeight - BlockSize - 1)
            seedRow(seed.Y + 1);
    }
}
