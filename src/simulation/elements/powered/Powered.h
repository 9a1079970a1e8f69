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
    /// The values of `tmp`. The charge itself is in `life`, and the one shown in `tmp2`.
    enum Phase : int { Discharged, Discharging, Charging, Charged };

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

    /// The work of both powered clones. They learn whether on or off.
    static void LearnAndClone(const UpdateContext& self, bool isOn);
};

struct Element_PPIP : Element {
    Element_PPIP();

    /// Gives the whole body of pipe at a cell the command of a spark on `conductor`.
    static void FloodTrigger(Simulation& sim, int x, int y, int conductor);
};

struct Element_PUMP : Element {
    // The temperatures that either pump can be set to: 256 degrees to each side of freezing.
    static constexpr float LowestSetting = 17.15f;
    static constexpr float HighestSetting = 529.15f;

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
    /// The frames for which it takes nothing in after a release.
    static constexpr int RestFrames = 10;

    Element_STOR();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);

    /// Puts what it holds, whose type is in `tmp`, into the first cell around that has room.
    static void Release(Simulation& sim, const PlacedParticle& storage);
};
