/*
 * Runs the WireWorld rules with two copies of the state: `tmp` is read as the state before this
 * turn and `ctype` takes the new one, so the order in which wires update does not change the count
 * of heads.
 */
#include "simulation/elements/common/Sparks.h"
#include "simulation/elements/electronics/Electronics.h"

Element_WIRE::Element_WIRE() : Element(FixedSolid(SC_ELEC)) {
    Identifier = "DEFAULT_PT_WIRE";
    Name = "WWLD";
    Description = "WireWorld wires, conducts based on a set of GOL-like rules.";
    Colour = 0xFFCC00;
    AirLoss = 0;
    Hardness = 0;
    HeatConduct = 250;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_WIRE::UpdateFunc(UpdateContext& self) {
    const int previous = self.part.tmp;
    int heads = 0;
    // A fresh PSCN spark makes any wire a head, whatever its own state and the count.
    const bool isFed = self.AnyNeighbour<1>([&](Neighbour other) {
        if (other.type == PT_NSCN && previous == Head)
            self.CreateAt(other.dx, other.dy, PT_SPRK);
        heads += other.type == PT_WIRE && other.part.tmp == Head;
        return IsFreshSpark(other) && other.part.ctype == PT_PSCN;
    });
    // An idle wire beside one or two heads becomes a head, but beside three it stays idle; a head
    // becomes a tail, and a tail idle.
    if (isFed || (previous == Idle && (heads == 1 || heads == 2)))
        self.part.ctype = Head;
    else
        self.part.ctype = previous == Head ? Tail : Idle;
    return 0;
}

LookHolds Element_WIRE::GraphicsFunc(const GraphicsContext& self, Look& look) {
    switch (self.part.ctype) {
    case Idle: look.colour = {255, 204, 0}; break;
    case Head: look.colour = {50, 100, 255}; break;
    case Tail: look.colour = {255, 100, 50}; break;
    }
    return LookHolds::ForParticle;
}
