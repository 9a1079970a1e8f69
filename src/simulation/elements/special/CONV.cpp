/*
 * Learns a type from its neighbours, then replaces what it touches with that type. `ctype` holds
 * the type and `tmp` the kind of PT_LIFE.
 */
#include "simulation/elements/common/Cloning.h"
#include "simulation/elements/special/Special.h"

Element_CONV::Element_CONV() : Element(FixedSolid(SC_SPECIAL)) {
    Identifier = "DEFAULT_PT_CONV";
    Name = "CONV";
    Description = "Solid. Converts everything into whatever it first touches.";
    Colour = 0x0AAB0A;
    State = ST_NONE;
    Properties |= PROP_DRAWONCTYPE | PROP_NOCTYPEDRAW;
    Update = &UpdateFunc;
}

int Element_CONV::UpdateFunc(UpdateContext& self) {
    Particle& converter = self.part;
    // A `ctype` of PT_CONV counts as not learnt, so it is overwritten below.
    if (HasLearnt(self) && converter.ctype != PT_CONV) {
        ForEachTouching(self, [&](Neighbour other) {
            // Sparing the target type avoids replacing its own output again in each update.
            if (!IsOneOf(other.type, PT_CONV, PT_DMND, converter.ctype))
                self.Replace(other, TypeToCreate(converter.ctype, converter.tmp));
        });
    } else {
        ForEachTouching(self, [&](Neighbour other) {
            if (IsUnclonable(other.type) || other.type == PT_CONV)
                return;
            // The walk does not stop here, so the last suitable neighbour wins.
            converter.ctype = other.type;
            if (other.type == PT_LIFE)
                converter.tmp = other.part.ctype;
        });
    }
    return 0;
}
