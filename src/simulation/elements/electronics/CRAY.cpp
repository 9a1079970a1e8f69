/*
 * Learns from a touching particle what to emit, then fires a beam of it for each fresh spark.
 * Learning and firing exclude each other within one update, so an emitter fires at the earliest in
 * the update after it has learnt its `ctype`.
 */
#include "simulation/Spectrum.h"
#include "simulation/elements/common/Cloning.h"
#include "simulation/elements/common/Rays.h"
#include "simulation/elements/common/Sparks.h"
#include "simulation/elements/electronics/Electronics.h"

namespace {

constexpr int DefaultBeamLength = 255;

// Spectrum colours can lie outside the byte range, so each channel is clamped before packing.
std::uint32_t DecorationFrom(const Particle& filter) {
    const Rgba colour = SpectrumColour(filter.ctype);
    return Rgba{ClampToByte(colour.R), ClampToByte(colour.G), ClampToByte(colour.B)}.ToArgb();
}

/// The spark's conductor decides what an obstacle does to the beam: INWR tries to create there
/// too, INST passes it, and PSCN removes it.
void FireBeam(const UpdateContext& self, const Neighbour& spark) {
    Simulation& sim = self.sim;
    const Particle& emitter = self.part;
    const int conductor = spark.part.ctype;
    const int length = emitter.tmp ? emitter.tmp : DefaultBeamLength;
    // Counts cells created or removed, not cells crossed. With `tmp` 3 the beam ends at its third
    // success, however many filters it passed.
    int done = 0;
    std::uint32_t decoration = 0;

    WalkRay(self, spark, [&](int x, int y, int) {
        const MapEntry entry = sim.pmap[y][x];
        if ((!entry || conductor == PT_INWR) && !sim.WallBlocksType(x, y, emitter.ctype)) {
            const int made =
                sim.PartCreate(CREATE_CHECKED, x, y, TypeToCreate(emitter.ctype, emitter.tmp2));
            // A failed creation costs no length, and the beam goes on.
            if (made < 0)
                return true;
            sim.parts[made].dcolour = decoration;
            sim.parts[made].temp = emitter.temp;
            return ++done != length;
        }
        // Tested before the removal below, so a PSCN beam passes filters and takes their colour
        // instead of destroying them.
        if (entry.Type() == PT_FILT) {
            decoration = DecorationFrom(sim.parts[entry.Index()]);
            return true;
        }
        if (entry.Type() == PT_CRAY || conductor == PT_INST)
            return true;
        // An empty cell gets here when its wall blocks the emitted type, and ends the beam. DMND
        // cannot be removed, so it ends the beam too.
        if (conductor != PT_PSCN || !entry || entry.Type() == PT_DMND)
            return false;
        sim.PartKill(entry.Index());
        return ++done != length;
    });
}

} // namespace

Element_CRAY::Element_CRAY() : Element(FixedSolid(SC_ELEC)) {
    Identifier = "DEFAULT_PT_CRAY";
    Name = "CRAY";
    Description = "Particle Ray Emitter. Creates a beam of particles set by its ctype, with a "
                  "range set by tmp.";
    Colour = 0xBBFF00;
    Properties |= PROP_LIFE_DEC;
    HeatConduct = 0;
    Update = &UpdateFunc;
}

int Element_CRAY::UpdateFunc(UpdateContext& self) {
    if (!self.sim.IsEnabledElement(self.part.ctype)) {
        ForEachTouching(self, [&](Neighbour other) {
            // The usual wiring is skipped, so that the emitter does not copy its own power supply.
            // If several others touch it, the last one visited wins.
            if (!IsOneOf(other.type, PT_METL, PT_SPRK, PT_PSCN, PT_INST, PT_CRAY)) {
                self.part.ctype = other.type;
                self.part.temp = other.part.temp;
            }
        });
    } else if (self.part.life == 0) {
        self.ForEachNeighbour<1>([&](Neighbour other) {
            if (IsFreshSpark(other))
                FireBeam(self, other);
        });
    }
    return 0;
}
