/*
 * Corrodes what lies within two cells, and dies once a reaction with a neighbour has used it up.
 */
#include "simulation/elements/gases/Gases.h"

#include "simulation/elements/common/Corroding.h"
#include "simulation/elements/gases/Reactions.h"

Element_CAUS::Element_CAUS() : Element(ThinGas()) {
    Identifier = "DEFAULT_PT_CAUS";
    Name = "CAUS";
    Description = "Caustic Gas, acts like ACID.";
    Colour = 0x80FFA0;
    Properties |= PROP_DEADLY;
    Diffusion = 1.5f;
    Update = &UpdateFunc;
}

int Element_CAUS::UpdateFunc(UpdateContext& self) {
    const bool isUsedUp = self.AnyNeighbour<2>([&](Neighbour other) {
        // The type test comes first, so that Corrode is never called on acid or on more of this
        // gas.
        return !IsOneOf(other.type, PT_ACID, PT_CAUS) && Corrode(self, other);
    });
    return isUsedUp ? self.Die() : 0;
}
