#include "simulation/elements/common/Cargo.h"
#include "simulation/elements/powered/Powered.h"

namespace {

/// A storage's `ctype` limits it to one element.
bool FitsStorage(const UpdateContext& self, int type) {
    return type != PT_STOR && !self.sim.elements[type].Has(TYPE_SOLID) &&
           (self.part.ctype == PT_NONE || self.part.ctype == type);
}

bool OpensStorage(const Neighbour& other) {
    return other.type == PT_SPRK && other.part.ctype == PT_PSCN && other.part.life > 0 &&
           other.part.life < SparkLife;
}

/// Its `tmp` is the type of what it holds.
void EmptyStorage(UpdateContext& self) {
    constexpr int CoolDown = 10;
    for (const int dy : {1, 0, -1}) {
        for (const int dx : {0, 1, -1}) {
            if (Particle* released = self.CreateAt(dx, dy, self.part.tmp)) {
                RestoreCargo(self.part, *released);
                self.part.tmp = PT_NONE;
                self.part.life = CoolDown;
                return;
            }
        }
    }
}

} // namespace

Element_STOR::Element_STOR() : Element(FixedSolid(SC_POWERED)) {
    Identifier = "DEFAULT_PT_STOR";
    Name = "STOR";
    Description = "Captures and stores a single particle. releases when charged with PSCN, also passes to PIPE.";
    Colour = 0x50DFDF;
    HeatConduct = 0;
    State = ST_NONE;
    Properties |= PROP_NOCTYPEDRAW;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_STOR::UpdateFunc(UpdateContext& self) {
    Particle& storage = self.part;
    if (storage.life && !storage.tmp)
        --storage.life;

    self.ForEachNeighbour<2>([&](Neighbour other) {
        if (storage.tmp) {
            if (OpensStorage(other))
                EmptyStorage(self);
        } else if (!storage.life && FitsStorage(self, other.type)) {
            CutLoose(self.sim, other.index);
            storage.tmp = other.type;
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
