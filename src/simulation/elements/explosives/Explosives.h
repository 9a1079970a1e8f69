// The elements of the Explosives menu.
#pragma once

#include "simulation/elements/Kit.h"

struct Element_BANG : Element {
    Element_BANG();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_BOMB : Element {
    Element_BOMB();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_C5 : Element {
    Element_C5();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_DEST : Element {
    Element_DEST();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_EMBR : Element {
    Element_EMBR();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_FIRE : Element {
    Element_FIRE();
    /// Also serves plasma and lava, and sparks, photons and neutrons that are hot enough.
    static int UpdateFunc(UpdateContext& self);
    /// Melting and quenching, for when heat is not simulated.
    static void BurnNeighbours(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_FIRW : Element {
    Element_FIRW();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_FWRK : Element {
    Element_FWRK();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_GBMB : Element {
    Element_GBMB();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_GUNP : Element {
    Element_GUNP();
};

struct Element_CFLM : Element {
    Element_CFLM();
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_IGNT : Element {
    Element_IGNT();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_LIGH : Element {
    Element_LIGH();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_LRBD : Element {
    Element_LRBD();
};

struct Element_NITR : Element {
    Element_NITR();
};

struct Element_PLEX : Element {
    Element_PLEX();
};

struct Element_RBDM : Element {
    Element_RBDM();
};

struct Element_THDR : Element {
    Element_THDR();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_THRM : Element {
    Element_THRM();
};
