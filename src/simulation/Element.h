// What an element is: the bits of its properties, the kinds of its functions, and `Element`, the
// definition that the table of elements holds for each id.
#pragma once

#include "simulation/ElementIds.h"
#include "simulation/Look.h"
#include "simulation/MenuSections.h"

#include <cstdint>
#include <span>
#include <string>

class ImageBuffer;
struct FieldDescriptor;
struct UpdateContext;

// The bits of `Element::Properties`.
inline constexpr int TYPE_PART = 0x1; ///< a riduva
inline constexpr int TYPE_LIQUID = 0x2;
inline constexpr int TYPE_SOLID = 0x4;
inline constexpr int TYPE_GAS = 0x8;
inline constexpr int TYPE_ENERGY = 0x10; ///< lives in the energy map, and blocks nothing
inline constexpr int PROP_CONDUCTS = 0x20;
inline constexpr int PROP_BLACK = 0x40;
inline constexpr int PROP_NEUTPENETRATE = 0x80; ///< neutrons swap places with it
inline constexpr int PROP_NEUTABSORB = 0x100;
inline constexpr int PROP_NEUTPASS = 0x200;
inline constexpr int PROP_DEADLY = 0x400;
inline constexpr int PROP_HOT_GLOW = 0x800;
inline constexpr int PROP_LIFE = 0x1000;
inline constexpr int PROP_RADIOACTIVE = 0x2000;
inline constexpr int PROP_LIFE_DEC = 0x4000;       ///< `life` counts down to 0
inline constexpr int PROP_LIFE_KILL = 0x8000;      ///< dies whenever `life` is not positive
inline constexpr int PROP_LIFE_KILL_DEC = 0x10000; ///< dies when the countdown reaches 0
inline constexpr int PROP_SPARKSETTLE = 0x20000;   ///< does not put out embers
inline constexpr int PROP_NOAMBHEAT = 0x40000;     ///< exchanges no heat with the air
inline constexpr int PROP_DRAWONCTYPE = 0x80000;   ///< painting on it sets its `ctype`
inline constexpr int PROP_NOCTYPEDRAW = 0x100000;  ///< is never painted into a `ctype`

enum StateOfMatter : std::int8_t { ST_NONE, ST_SOLID, ST_LIQUID, ST_GAS };

/// The values of `Element::Falldown`.
enum FalldownKind : int { FALL_NONE, FALL_RIDUVA, FALL_LIQUID };

/// The bit of `Element::Explosive` by which pressure sets it off.
inline constexpr int ExplodesUnderPressure = 2;

// Transition targets besides element ids.
inline constexpr int NoTransition = -1;
inline constexpr int SpecialTransition = PT_NUM; ///< the particle pass picks the element

/// Runs once a frame for each particle. Non-zero ends the particle's turn.
using ElementUpdateFunc = int (*)(UpdateContext& self);
/// May run on the thumbnail thread.
using ElementGraphicsFunc = LookHolds (*)(const GraphicsContext& self, Look& look);
using ElementIconFunc = ImageBuffer (*)(int toolId, int width, int height);

/// The definition of an element: its constants, and the functions that give it behaviour and
/// looks. Scripts can put any value into any field.
struct Element {
    float Advection = 0;   ///< share of the air's velocity that the particle gains each frame
    float AirDrag = -0.0f; ///< share of the particle's velocity that the air gains
    float AirLoss = 1;     ///< share of its velocity that the air keeps
    float Loss = 1;        ///< share of its velocity that the particle keeps
    float Collision = 0;   ///< factor on the velocity after a blocked move
    float Gravity = 0;     ///< cells per frame, each frame
    float Diffusion = 0;   ///< greatest random change of velocity
    float HotAir = 0;      ///< pressure added each frame
    int Falldown = FALL_NONE;
    int Weight = 50; ///< the heavier displaces the lighter
    int Properties = TYPE_SOLID;
    std::int8_t State = ST_SOLID;
    std::uint8_t HeatConduct = 128; ///< chance in 250 of exchanging heat in a frame
    bool Enabled = false;

    int Flammable = 0; ///< chance in 1000 of catching fire from a flame
    int Explosive = 0;
    int Meltable = 0;
    int Hardness = 30;           ///< chance in 1000 of dissolving in acid
    float Temperature = 273.15f; ///< of a new particle, in kelvin

    // A transition happens strictly beyond its threshold. The defaults are out of reach.
    float HighPressure = 257;
    int HighPressureTransition = NoTransition;
    float LowPressure = -257;
    int LowPressureTransition = NoTransition;
    float HighTemperature = 10000;
    int HighTemperatureTransition = NoTransition;
    float LowTemperature = -1;
    int LowTemperatureTransition = NoTransition;

    ElementUpdateFunc Update = nullptr;
    ElementGraphicsFunc Graphics = &BaseGraphics; ///< null draws a plain pixel
    ElementIconFunc IconMaker = nullptr;

    Pixel Colour = 0xFF00FF;
    int MenuVisible = 0;
    int MenuSection = SC_WALL;
    std::string Identifier = "DEFAULT_INVALID";
    std::string Name;
    std::string Description = "No description";

    /// Whether it has any of these properties.
    bool Has(int properties) const { return (Properties & properties) != 0; }

    bool operator==(const Element&) const = default;

    /// The fields that scripts reach by name.
    static std::span<const FieldDescriptor> DescribeFields();

    /// Radioactive matter glows, liquids blur and gases are a haze.
    static LookHolds BaseGraphics(const GraphicsContext& self, Look& look);

    /// What stands in for boiling, freezing and melting while heat is not simulated.
    static int UpdateLegacyReactions(UpdateContext& self);
};
