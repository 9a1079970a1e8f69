/*
 * Learns a type from what it touches and, from then on, makes copies of it. BCLN runs the same
 * update.
 */
#include "simulation/elements/common/Cloning.h"
#include "simulation/elements/special/Special.h"

Element_CLNE::Element_CLNE() : Element(FixedSolid(SC_SPECIAL)) {
    Identifier = "DEFAULT_PT_CLNE";
    Name = "CLNE";
    Description = "Solid. Duplicates any particles it touches.";
    Colour = 0xFFD010;
    Properties |= PROP_DRAWONCTYPE | PROP_NOCTYPEDRAW;
    Update = &UpdateFunc;
}

int Element_CLNE::UpdateFunc(UpdateContext& self) {
    // Learning takes up the whole update, so the first copy comes in a later one.
    if (HasLearnt(self)) {
        CloneOnce(self);
    } else {
        ForEachTouching(self, [&](Neighbour other) {
            if (!IsUnclonable(other.type))
                LearnToClone(self.part, other);
        });
    }
    return 0;
}
