/*
 * Holds one particle at a time, taking it from up to two cells away and letting it go when a PSCN
 * spark is near. The type held is in `tmp`, where zero means empty, and the other details are
 * moved by StowCargo and RestoreCargo. After a release `life` counts a rest period, during which
 * nothing is taken in.
 */
#include "simulation/elements/common/Cargo.h"
#include "simulation/elements/common/Sparks.h"
#include "simulation/elements/powered/Powered.h"

namespace {

/// A storage's `ctype` limits it to one element.
bool FitsStorage(const UpdateContext& self, int type) {
    // Solids are refused, and so is other storage. PT_NONE in `ctype` means no limit.
    return type != PT_STOR && !self.sim.elements[type].Has(TYPE_SOLID) &&
           (self.part.ctype == PT_NONE || self.part.ctype == type);
}

bool OpensStorage(const Neighbour& other) {
    return IsActiveSpark(other) && other.part.ctype == PT_PSCN;
}

} // namespace

Element_STOR::Element_STOR() : Element(FixedSolid(SC_POWERED)) {
    Identifier = "DEFAULT_PT_STOR";
    Name = "STOR";
    Description = "Captures and stores a single particle. releases when charged with PSCN, also "
                  "passes to PIPE.";
    Colour = 0x50DFDF;
    HeatConduct = 0;
    State = ST_NONE;
    Properties |= PROP_NOCTYPEDRAW;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

void Element_STOR::Release(Simulation& sim, const PlacedParticle& storage) {
    // Tries straight below first, then the rest of that row, and the row above last. If no cell
    // has room, nothing changes and the particle stays stored.
    for (const int dy : {1, 0, -1}) {
        for (const int dx : {0, 1, -1}) {
            const int made =
                sim.PartCreate(CREATE_CHECKED, storage.x + dx, storage.y + dy, storage.part.tmp);
            if (made >= 0) {
                RestoreCargo(storage.part, sim.parts[made]);
                storage.part.tmp = PT_NONE;
                // Without the rest, the storage would swallow the particle again, even later in
                // the same scan.
                storage.part.life = RestFrames;
                return;
            }
        }
    }
}

int Element_STOR::UpdateFunc(UpdateContext& self) {
    Particle& storage = self.part;
    // The rest period runs down only while the storage is empty.
    if (storage.life && !storage.tmp)
        --storage.life;

    self.ForEachNeighbour<2>([&](Neighbour other) {
        // Tested anew for each neighbour, since a capture or release earlier in the scan changes
        // the answer.
        if (storage.tmp) {
            if (OpensStorage(other))
                Release(self.sim, self);
        } else if (!storage.life && FitsStorage(self, other.type)) {
            CutLoose(self.sim, other.index);
            storage.tmp = other.type;
            // The details have to be copied before the particle is killed.
            StowCargo(storage, other.part);
            self.sim.PartKill(other.index);
        }
    });
    return 0;
}

LookHolds Element_STOR::GraphicsFunc(const GraphicsContext& self, Look& look) {
    look.colour = Rgba::FromPixel(self.part.tmp ? 0x50DFDF : 0x20AFAF, look.colour.A);
    if (self.part.tmp)
        look.pixelMode |= PMODE_GLOW;
    return LookHolds::ForParticle;
}
