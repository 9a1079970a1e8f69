// The elements of the Liquids menu.
#pragma once

#include "simulation/elements/Kit.h"

// `life` is the strength of the acid, read by drawing and shared between acid particles.
struct Element_ACID : Element {
    Element_ACID();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

// Both functions also run for the gas and solid forms, so they must not assume that the particle
// is a liquid.
struct Element_BIZR : Element {
    Element_BIZR();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

// Relies on the helpers of `Element_WATR` for fire and rubidium, but passes its own odds of 50 and
// 166.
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

// The two functions share scales: what the update multiplies into `ctype` and `tmp`, drawing uses
// as colour values.
struct Element_GLOW : Element {
    Element_GLOW();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

// Declares no update because it installs that of `Element_FIRE`; a change to fire's update
// therefore changes lava.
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

// Its static helpers also serve carbonated water, distilled water and steam, so a change to them
// reaches beyond plain water.
struct Element_WATR : Element {
    Element_WATR();
    static int UpdateFunc(UpdateContext& self);

    // Equal to 12 degrees Celsius. The tests are strict, so water at exactly this temperature does
    // not react.
    static constexpr float RubidiumReactsAbove = 285.15f;
    // Under `legacyHeat` the temperature is not looked at, and any water counts as warm.
    static bool IsWarmForRubidium(const UpdateContext& self) {
        return self.sim.legacyHeat || self.part.temp > RubidiumReactsAbove;
    }
    /// Once in `odds` times, bursts into a flame that water does not put out.
    static void ReactWithRubidium(const UpdateContext& self, int odds = 100);
    static void DissolveSalt(const UpdateContext& self, const Neighbour& salt);
    /// Puts out a flame, and tells whether the water is used up by that: once in `odds` times.
    static bool Douse(const UpdateContext& self, const Neighbour& flame, int odds = 30);
};
