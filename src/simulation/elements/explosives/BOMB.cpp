/*
 * Blows up a bomb that touches anything but bomb-proof matter, other bombs and embers. The blast
 * makes two passes over a disc: the first clears cells and fills them with brief flashes, the
 * second, one cell wider, throws sparks into what is empty. The bomb dies last.
 */
#include "simulation/elements/explosives/Explosives.h"

#include "simulation/Walks.h"
#include "simulation/elements/common/Scatter.h"

namespace {

constexpr int BlastRadius = 8;

// These neither set a bomb off nor are removed by one.
bool IsBombProof(int type) {
    return IsOneOf(type, PT_CLNE, PT_DMND, PT_PCLN, PT_BCLN, PT_VIBR);
}

/// In reading order, and only within the field.
void WalkBlastDisc(const UpdateContext& self, int radius, auto visit) {
    WalkBox(Area::Around({self.x, self.y}, {radius, radius}), AllCells, [&](int x, int y) {
        const int dx = x - self.x;
        const int dy = y - self.y;
        // At radius 8, offset (5, 6) is inside with 61 against 64, and (6, 6) is outside with 72.
        if (dx * dx + dy * dy <= radius * radius)
            visit(x, y);
    });
}

void BlastCell(Simulation& sim, int x, int y) {
    if (IsBombProof(sim.pmap[y][x].Type()))
        return;
    // The cell is emptied first, to make room for the flash; the pressure rises even if no flash
    // can be made.
    sim.DeleteAt(x, y);
    sim.PressureAt(x, y) += 0.1f;
    if (Particle* flash = ForceParticle(sim, x, y, PT_EMBR)) {
        flash->tmp = Element_EMBR::Flash;
        flash->life = 2;
        flash->temp = MAX_TEMP;
    }
}

void ThrowShrapnel(Simulation& sim, int x, int y) {
    if (Particle* spark = sim.pmap[y][x] ? nullptr : ForceParticle(sim, x, y, PT_EMBR))
        ThrowEmber(*spark, 50, MAX_TEMP, 20);
}

} // namespace

Element_BOMB::Element_BOMB() : Element(FallingBomb()) {
    Identifier = "DEFAULT_PT_BOMB";
    Name = "BOMB";
    Description =
        "Bomb. Explodes and destroys all surrounding particles when it touches something.";
    Colour = 0xFFF288;
    Properties |= PROP_SPARKSETTLE;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_BOMB::UpdateFunc(UpdateContext& self) {
    const bool struck = self.AnyNeighbour<1>([](Neighbour other) {
        return !IsBombProof(other.type) && !IsOneOf(other.type, PT_BOMB, PT_EMBR);
    });
    if (!struck)
        return 0;

    // Off the map, the bomb outlasts its own blast, so no spark can take its slot.
    self.sim.pmap[self.y][self.x] = {};
    WalkBlastDisc(self, BlastRadius, [&](int x, int y) { BlastCell(self.sim, x, y); });
    // This pass must come second: BlastCell would delete the new sparks, as embers are not
    // bomb-proof.
    WalkBlastDisc(self, BlastRadius + 1, [&](int x, int y) { ThrowShrapnel(self.sim, x, y); });
    return self.Die();
}

LookHolds Element_BOMB::GraphicsFunc(const GraphicsContext&, Look& look) {
    look.pixelMode |= PMODE_FLARE;
    return LookHolds::ForElement;
}
