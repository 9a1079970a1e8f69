// The elements of the Explosives menu.
#pragma once

#include "simulation/elements/Kit.h"

/// A `FixedSolid` that neutrons get through: HeatConduct 88, PROP_NEUTPENETRATE.
Element SolidCharge();

/// A riduva with the constants of a `Liquid`, at 293.15 K: ST_NONE, PROP_LIFE_DEC and
/// PROP_LIFE_KILL_DEC.
Element FallingBomb();

/// Whether its touch lights TNT and ignition cord.
constexpr bool IsDetonator(int type) {
    return IsOneOf(type, PT_FIRE, PT_PLSM, PT_SPRK, PT_LIGH);
}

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
    /// The values of `tmp`. A firework's spark has its colour in `ctype`.
    enum Style : int { PlainSpark, FireworkSpark, Flash };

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
