// The elements of the Special menu, and the spawn points of its figures.
#pragma once

#include "simulation/elements/Kit.h"

struct Element_BCLN : Element {
    Element_BCLN();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_BHOL : Element {
    Element_BHOL();
};

struct Element_CLNE : Element {
    Element_CLNE();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_CONV : Element {
    Element_CONV();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_DMND : Element {
    Element_DMND();
};

struct Element_FIGH : Element {
    Element_FIGH();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_NBHL : Element {
    Element_NBHL();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_NONE : Element {
    Element_NONE();
    static ImageBuffer MakeIcon(int toolId, int width, int height);
};

struct Element_NWHL : Element {
    Element_NWHL();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_PRTI : Element {
    Element_PRTI();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);

    /// Moves each spark of an active portal of either kind; an idle one loses them.
    static void Animate(Particle& portal, bool isActive,
                        void (*moveSpark)(int& distance, int& angle));
};

struct Element_PRTO : Element {
    Element_PRTO();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_SPAWN : Element {
    Element_SPAWN();
};

struct Element_SPAWN2 : Element {
    Element_SPAWN2();
};

struct Element_STKM : Element {
    Element_STKM();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);

    // The temperatures, in kelvin, from which matter hurts a figure.
    static constexpr float FreezingAt = 243.0f;
    static constexpr float ScaldingAt = 323.0f;

    /// What the players and the fighters have in common.
    static Element Figure();
    /// Whether a figure takes an element id, or `SPC_AIR`, that is handed to it.
    static bool CanHold(const Simulation& sim, int type);
    /// One frame of the figure whose head is `self`, which may not survive it.
    static void StepStickman(StickmanState& figure, UpdateContext& self);
    /// Stands the legs under the head, at rest, and releases the keys.
    static void ResetLimbs(StickmanState& figure, const Particle& head);
};

struct Element_STKM2 : Element {
    Element_STKM2();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_TRON : Element {
    Element_TRON();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);

    /// The free cells that a head would find within `length` steps: straight on, then to one side.
    static int ProbeDirection(const Simulation& sim, int x, int y, int direction, int length);
};

struct Element_VOID : Element {
    Element_VOID();
};

struct Element_WHOL : Element {
    Element_WHOL();
};
