// The Game of Life cell, and the elements that no menu shows.
#pragma once

#include "simulation/elements/Kit.h"

struct Element_116 : Element {
    Element_116();
};

struct Element_146 : Element {
    Element_146();
};

// Borrows both static functions of `Element_BIZR`, as the solid form does, so a change there
// reaches all three.
struct Element_BIZRG : Element {
    Element_BIZRG();
};

struct Element_BIZRS : Element {
    Element_BIZRS();
};

struct Element_FRZW : Element {
    Element_FRZW();
    static int UpdateFunc(UpdateContext& self);
};

// `ctype` selects the kind of Life and `tmp` the state of the cell. A cell of unknown kind keeps
// the colour it came with.
struct Element_LIFE : Element {
    Element_LIFE();
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_LOLZ : Element {
    Element_LOLZ();
};

struct Element_LOVE : Element {
    Element_LOVE();
};

struct Element_MORT : Element {
    Element_MORT();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_PSTS : Element {
    Element_PSTS();
};
