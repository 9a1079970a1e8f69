// The elements of the Liquids menu.
#pragma once

#include "simulation/elements/Kit.h"

struct Element_ACID : Element {
    Element_ACID();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_BIZR : Element {
    Element_BIZR();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_CBNW : Element {
    Element_CBNW();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_DESL : Element {
    Element_DESL();
};

struct Element_DSTW : Element {
    Element_DSTW();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_GEL : Element {
    Element_GEL();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_GLOW : Element {
    Element_GLOW();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_LAVA : Element {
    Element_LAVA();
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_LNTG : Element {
    Element_LNTG();
};

struct Element_LO2 : Element {
    Element_LO2();
};

struct Element_MWAX : Element {
    Element_MWAX();
};

struct Element_OIL : Element {
    Element_OIL();
};

struct Element_PSTE : Element {
    Element_PSTE();
};

struct Element_SLTW : Element {
    Element_SLTW();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_SOAP : Element {
    Element_SOAP();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_WATR : Element {
    Element_WATR();
    static int UpdateFunc(UpdateContext& self);

    static constexpr float RubidiumReactsAbove = 285.15f;
    /// Once in a hundred times, bursts into a flame that water does not put out.
    static void ReactWithRubidium(UpdateContext& self);
};
