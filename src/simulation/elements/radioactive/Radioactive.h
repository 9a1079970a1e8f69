// The elements of the Radioactive menu.
#pragma once

#include "simulation/elements/Kit.h"

struct Element_AMTR : Element {
    Element_AMTR();
    static int UpdateFunc(UpdateContext& self);
};

// VIBR turns into this on contact with ANAR, and VIBR's code treats both types as vibranium when
// it shares energy.
struct Element_BVBR : Element {
    Element_BVBR();
};

struct Element_DEUT : Element {
    Element_DEUT();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_ELEC : Element {
    Element_ELEC();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_EXOT : Element {
    // The `life` that electrons and neutrons give it.
    static constexpr int Uncharged = 1000;
    // Neutrons set this value. Exotic matter passes its charge on only at exactly this life, but
    // counts as charged anywhere above `Uncharged`, so the gap between the two matters.
    static constexpr int Charged = 1500;

    Element_EXOT();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

// Its static methods serve other elements too: ISZS runs the same update, and PHOT uses the speed
// and course helpers when it sets off an isotope. A change here reaches all three.
struct Element_ISOZ : Element {
    Element_ISOZ();
    // Needs negative pressure: at -10 the second draw passes 40 times in 1000, after a first draw
    // of 1 in 200, so about 1 in 5000 per update.
    static int UpdateFunc(UpdateContext& self);
    /// One draw: in 127ths of a cell per frame, from 128 up to 127 + `spread`.
    static int RandomDecaySpeed(int spread);
    /// Sends light off at `speed` 127ths of a cell per frame.
    static void SetDecayCourse(Particle& light, float radians, int speed);
};

struct Element_ISZS : Element {
    Element_ISZS();
};

struct Element_NEUT : Element {
    Element_NEUT();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_PHOT : Element {
    Element_PHOT();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_PLUT : Element {
    Element_PLUT();
    static int UpdateFunc(UpdateContext& self);
};

// Its `life` sets how strongly it pulls, and its `tmp` counts the meals that decide the size of
// its final burst.
struct Element_SING : Element {
    Element_SING();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_URAN : Element {
    Element_URAN();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_VIBR : Element {
    Element_VIBR();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_WARP : Element {
    Element_WARP();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};
