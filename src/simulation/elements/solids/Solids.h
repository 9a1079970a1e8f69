// The elements of the Solids menu, and the later stages of the shield.
#pragma once

#include "simulation/elements/Kit.h"

struct Element_BMTL : Element {
    Element_BMTL();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_BRCK : Element {
    Element_BRCK();
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_COAL : Element {
    Element_COAL();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_DRIC : Element {
    Element_DRIC();
};

struct Element_FILT : Element {
    Element_FILT();
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_FUSE : Element {
    Element_FUSE();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_GLAS : Element {
    Element_GLAS();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_GOLD : Element {
    Element_GOLD();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_GOO : Element {
    Element_GOO();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_ICEI : Element {
    Element_ICEI();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_IRON : Element {
    Element_IRON();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_NICE : Element {
    Element_NICE();
};

struct Element_PLNT : Element {
    Element_PLNT();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_QRTZ : Element {
    Element_QRTZ();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_RIME : Element {
    Element_RIME();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_SHLD1 : Element {
    Element_SHLD1();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_SHLD2 : Element {
    Element_SHLD2();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_SHLD3 : Element {
    Element_SHLD3();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_SHLD4 : Element {
    Element_SHLD4();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_SPNG : Element {
    Element_SPNG();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_TTAN : Element {
    Element_TTAN();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_VINE : Element {
    Element_VINE();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_WAX : Element {
    Element_WAX();
};

struct Element_WOOD : Element {
    Element_WOOD();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};
