// The elements of the Solids menu, and the later stages of the shield.
#pragma once

#include "simulation/elements/Kit.h"

/// Raises a record of the greatest heat so far, in whole kelvin.
inline void RememberHeat(int& record, float kelvin) {
    if (kelvin > Rounded(float(record)))
        record = ToInt(kelvin);
}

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

    /// The `life` from which a fuse burns down.
    static constexpr int Lit = 39;
    /// One above `Lit`, a fuse neither burns nor catches.
    static bool CanCatch(const Particle& fuse) { return fuse.life > Lit + 1; }
    /// Burns for a frame, throwing plasma once in `plasmaOdds` times.
    static void Smoulder(const UpdateContext& self, int plasmaOdds);
    /// Gives 1, for the update function to return.
    static int BurnOut(const UpdateContext& self);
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

    /// Ice and snow that came from freeze water lose a kelvin in each frame.
    static void KeepFreezing(Particle& part);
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

    /// In `tmp`. Such a plant sends vines along wood.
    static constexpr int GrownFromVine = 1;
    static constexpr float WiltsAbove = 350.0f;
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

    // For all four levels.

    /// The `life` of a shield that has just grown. It ignores sparks until that has run out.
    static constexpr int CoolDown = 7;

    static Element Shield(float breakingPressure);
    static void Promote(Simulation& sim, const PlacedParticle& shield, int level);
    /// Fills the empty cells around a spark with new shield.
    static void Enclose(UpdateContext& self, const Neighbour& spark, int life);
    /// Grows into an empty cell, at the price of dropping to the second level.
    static void Shed(UpdateContext& self, int dx, int dy);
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
