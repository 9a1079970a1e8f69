// The elements of the Force menu.
#pragma once

#include "simulation/elements/Kit.h"

/// The four cells beside a particle, in the order in which walks meet them.
inline constexpr ui::Point Sides[] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};

struct Element_ACEL : Element {
    Element_ACEL();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);

    /// Acts on the loose particles at its four sides, and notes in `tmp` whether there were any.
    static void ScaleSpeedsBeside(const UpdateContext& self, float factor);
};

struct Element_DCEL : Element {
    Element_DCEL();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_DMG : Element {
    Element_DMG();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_FRAY : Element {
    Element_FRAY();
    static int UpdateFunc(UpdateContext& self);

    /// Speeds up the loose particle at (x, y), if there is one; below freezing it pulls instead.
    static void PushCell(const UpdateContext& self, int x, int y, ui::Point direction);
};

struct Element_FRME : Element {
    Element_FRME();
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);

    /// Whether it drags along what lies beyond it when it is pulled.
    static bool IsSticky(const Particle& frame) { return frame.tmp == 0; }
};

struct Element_PIPE : Element {
    Element_PIPE();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);

    /// A segment's `tmp`. A spark's marks become pending commands at the start of the next pass.
    enum Bits : unsigned {
        CargoType = 0xFF,
        SingleFile = 0x100, ///< records directions as it colours its neighbours
        Directed = 0x200,   ///< three bits of direction follow, then the same four for the way back
        Reversed = 1u << 24,
        SwitchedOff = 1u << 25,
        ReversePending = 1u << 26,
        OffPending = 1u << 27,
        OnPending = 1u << 28,
        ReverseMark = 1u << 29,
        OffMark = 1u << 30,
        OnMark = 1u << 31,
    };

    /// Passes a segment's cargo on. `steps` are the moves it has made since the turn of the segment
    /// `origin` began.
    static void TransferContents(Simulation& sim, int index, int steps, int origin);
    /// Whether a segment of either kind of pipe carries nothing.
    static bool IsEmpty(const Particle& pipe) { return (pipe.tmp & CargoType) == PT_NONE; }
    /// Copies a particle into an empty segment. The caller removes the original.
    static void Load(Particle& pipe, const Particle& cargo);
};

struct Element_PSTN : Element {
    Element_PSTN();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_REPL : Element {
    Element_REPL();
    static int UpdateFunc(UpdateContext& self);
};
