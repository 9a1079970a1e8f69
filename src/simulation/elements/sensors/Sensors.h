// The elements of the Sensors menu.
#pragma once

#include "simulation/elements/Kit.h"

// `ctype` is the type sought, `tmp` narrows a search for PT_LIFE, and `tmp2` is the range, capped
// at 25.
struct Element_DTEC : Element {
    Element_DTEC();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_INVIS : Element {
    Element_INVIS();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

// Has no range setting, unlike DTEC and TSNS.
struct Element_PSNS : Element {
    Element_PSNS();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_TSNS : Element {
    Element_TSNS();
    static int UpdateFunc(UpdateContext& self);
};
