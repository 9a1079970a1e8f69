// The elements of the Gasses menu.
#pragma once

#include "simulation/elements/Kit.h"

// The update and graphics functions are static because Element holds them as plain pointers.
// Declaring one here has no effect until the constructor assigns it.
struct Element_BOYL : Element {
    Element_BOYL();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_CAUS : Element {
    Element_CAUS();
    static int UpdateFunc(UpdateContext& self);
};

// The mark goes when the water does: `ctype` returns to 0 once a drop forms beside the gas, or the
// gas itself becomes water.
struct Element_CO2 : Element {
    /// The `ctype` of gas that bubbled out of CBNW, and still carries its water.
    static constexpr int FromCarbonatedWater = 5;

    Element_CO2();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_FOG : Element {
    Element_FOG();
    static int UpdateFunc(UpdateContext& self);
};

// Declares no functions, since its behaviour comes entirely from the fields set in the
// constructor.
struct Element_GAS : Element {
    Element_GAS();
};

struct Element_H2 : Element {
    Element_H2();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_NBLE : Element {
    Element_NBLE();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_O2 : Element {
    Element_O2();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_PLSM : Element {
    Element_PLSM();
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_SMKE : Element {
    Element_SMKE();
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_WTRV : Element {
    Element_WTRV();
    static int UpdateFunc(UpdateContext& self);
};
