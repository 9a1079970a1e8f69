// The elements of the Powered Materials menu.
#pragma once

#include "simulation/elements/Kit.h"

struct Element_DLAY : Element {
    Element_DLAY();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_GPMP : Element {
    Element_GPMP();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_HSWC : Element {
    Element_HSWC();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_LCRY : Element {
    Element_LCRY();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_PBCN : Element {
    Element_PBCN();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_PCLN : Element {
    Element_PCLN();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_PPIP : Element {
    Element_PPIP();
};

struct Element_PUMP : Element {
    Element_PUMP();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_PVOD : Element {
    Element_PVOD();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_STOR : Element {
    Element_STOR();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};
