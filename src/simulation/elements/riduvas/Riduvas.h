// The elements of the Riduvas menu.
#pragma once

#include "simulation/elements/Kit.h"

struct Element_ANAR : Element {
    Element_ANAR();
    static int UpdateFunc(UpdateContext& self);
};

// PT_COAL is replaced by this type when it crumbles under pressure.
struct Element_BCOL : Element {
    Element_BCOL();
};

// PT_GLAS breaks into this type.
struct Element_BGLA : Element {
    Element_BGLA();
};

// Takes part in two reactions: its own update can make PT_EXOT, while the one that makes PT_THRM
// is driven by the update of BRMT.
struct Element_BREC : Element {
    Element_BREC();
    static int UpdateFunc(UpdateContext& self);
};

// The last stage of rusted PT_BMTL.
struct Element_BRMT : Element {
    Element_BRMT();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_CLST : Element {
    Element_CLST();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_CNCT : Element {
    Element_CNCT();
};

struct Element_DUST : Element {
    Element_DUST();
};

// Spreads into live yeast by contact, though that reaction runs in the update of YEST.
struct Element_DYST : Element {
    Element_DYST();
};

struct Element_FRZZ : Element {
    Element_FRZZ();
    static int UpdateFunc(UpdateContext& self);
};

// Replaces PT_FUSE when it crumbles, and reads `life` against the same Lit value.
struct Element_FSEP : Element {
    Element_FSEP();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_GRAV : Element {
    Element_GRAV();
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_PQRT : Element {
    Element_PQRT();
};

struct Element_SALT : Element {
    Element_SALT();
};

struct Element_SAND : Element {
    Element_SAND();
};

// PT_ICEI and PT_FRZZ both name this type as their high-pressure transition.
struct Element_SNOW : Element {
    Element_SNOW();
    static int UpdateFunc(UpdateContext& self);

    /// The base of snow and FRZZ: a `LightRiduva` that flutters down.
    static Element Flake();
};

struct Element_STNE : Element {
    Element_STNE();
};

struct Element_YEST : Element {
    Element_YEST();
    static int UpdateFunc(UpdateContext& self);
};
