// The elements of the Electronics menu.
#pragma once

#include "simulation/elements/Kit.h"

// The constructor fills in the inherited fields and stores the static functions as plain pointers,
// so a particle's own state comes in through `self`.
struct Element_ARAY : Element {
    Element_ARAY();
    static int UpdateFunc(UpdateContext& self);
};

// Brief is 0, so a point is brief unless something sets its `tmp`.
struct Element_BRAY : Element {
    /// The values of `tmp`. A point lasts once a second ray has met it.
    enum Kind : int { Brief, Lasting, Erasing };

    Element_BRAY();
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_BTRY : Element {
    Element_BTRY();
    static int UpdateFunc(UpdateContext& self);
};

// `ctype` is what it emits and `tmp` the beam's length, with 0 standing for 255.
struct Element_CRAY : Element {
    Element_CRAY();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_EMP : Element {
    Element_EMP();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_ETRD : Element {
    Element_ETRD();
};

struct Element_INSL : Element {
    Element_INSL();
};

// Takes sparks from PSCN and gives them to NSCN.
struct Element_INST : Element {
    Element_INST();
};

struct Element_INWR : Element {
    Element_INWR();
};

struct Element_MERC : Element {
    Element_MERC();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_METL : Element {
    Element_METL();
};

// As a spark's conductor it switches things off, where PSCN switches them on.
struct Element_NSCN : Element {
    Element_NSCN();
};

// Lets sparks from PSCN to NSCN through above 373 K; PTCT does so below.
struct Element_NTCT : Element {
    Element_NTCT();
    static int UpdateFunc(UpdateContext& self);
};

struct Element_PSCN : Element {
    Element_PSCN();
};

struct Element_PTCT : Element {
    Element_PTCT();
};

// `ctype` holds the conductor to turn back into, and `life` the frames left.
struct Element_SPRK : Element {
    Element_SPRK();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

// Any `life` other than PowerOff and PowerOn means it is changing over, which makes it a target
// for EMP.
struct Element_SWCH : Element {
    /// The `life` from which it counts down to being on.
    static constexpr int Warming = 14;

    Element_SWCH();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_TESC : Element {
    Element_TESC();
};

struct Element_TUNG : Element {
    Element_TUNG();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

struct Element_WIFI : Element {
    Element_WIFI();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};

// Idle must stay the lowest phase, because EMP takes any `ctype` from Head upwards as live.
struct Element_WIRE : Element {
    /// The values of `ctype`, and of `tmp`, which holds the previous frame's.
    enum Phase : int { Idle, Head, Tail };

    Element_WIRE();
    static int UpdateFunc(UpdateContext& self);
    static LookHolds GraphicsFunc(const GraphicsContext& self, Look& look);
};
