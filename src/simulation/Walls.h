// The kinds of wall that a block can hold.
#pragma once

#include "util/Colour.h"

#include <array>

/// Saves hold these ids, so none may ever change.
enum WallId : int {
    // Counting starts at 0 and runs on without gaps, because each id is also the index of its row
    // in `WallTypes`: WL_FAN is 5, and the sixth row describes the fan. A new wall has to go at
    // the end, since one put in the middle would shift every id after it.
    WL_NONE,
    WL_CONDUCTIVE,
    WL_EWALL,
    WL_DETECTOR,
    WL_STREAMLINE,
    WL_FAN,
    WL_LIQUID,
    WL_ABSORB,
    WL_WALL,
    WL_AIRONLY,
    WL_RIDUVA,
    WL_CONDUCTOR,
    WL_EHOLE,
    WL_GAS,
    WL_GRAVITY,
    WL_ENERGY,
};
// Taken from the last enumerator, so it is 15 + 1 = 16. A wall added after WL_ENERGY has to be
// named here in its place, or the table has no room for its row.
inline constexpr int WallTypeCount = WL_ENERGY + 1;

/// Whether a pulse of electricity runs along this wall.
constexpr bool IsConductiveWall(int wall) {
    // The set is written out by hand, apart from the descriptions in the table, so a new
    // conductive wall has to be added here as well. A number that is no wall id gives false.
    return wall == WL_CONDUCTIVE || wall == WL_EWALL || wall == WL_DETECTOR || wall == WL_LIQUID ||
           wall == WL_CONDUCTOR || wall == WL_EHOLE;
}

// The rows of `WallTypes` fill these fields by position, so their order must match. Swapping the
// two colours would still compile.
struct WallType {
    const char* name;
    Pixel colour;
    Pixel secondColour;
    int drawStyle; ///< 0..4
    const char* description;
};

/// By wall id. The first row describes the wall eraser.
inline constexpr std::array<WallType, WallTypeCount> WallTypes{{
    {"ERASE", 0x808080, 0x000000, 0, "Erases walls."},
    {"CONDUCTIVE WALL", 0xC0C0C0, 0x101010, 0, "Blocks everything. Conductive."},
    {"EWALL", 0x808080, 0x808080, 0, "E-Wall. Becomes transparent when electricity is connected."},
    {"DETECTOR", 0xFF8080, 0xFF2008, 1,
     "Detector. Generates electricity when a particle is inside."},
    {"STREAMLINE", 0x808080, 0x000000, 0, "Streamline. Set start point of a streamline."},
    {"FAN", 0x8080FF, 0x000000, 1,
     "Fan. Accelerates air. Use the line tool to set direction and strength."},
    {"LIQUID WALL", 0xC0C0C0, 0x101010, 2,
     "Allows liquids, blocks all other particles. Conductive."},
    {"ABSORB WALL", 0x808080, 0x000000, 1, "Absorbs particles but lets air currents through."},
    {"WALL", 0x808080, 0x000000, 3, "Basic wall, blocks everything."},
    {"AIRONLY WALL", 0x3C3C3C, 0x000000, 1, "Allows air, but blocks all particles."},
    {"RIDUVA WALL", 0x575757, 0x000000, 1, "Allows riduvas, blocks all other particles."},
    {"CONDUCTOR", 0xFFFF22, 0x101010, 2,
     "Conductor. Allows all particles to pass through and conducts electricity."},
    {"EHOLE", 0x242424, 0x101010, 0, "E-Hole. absorbs particles, releases them when powered."},
    {"GAS WALL", 0x579777, 0x000000, 1, "Allows gases, blocks all other particles."},
    {"GRAVITY WALL", 0xFFEE00, 0xAA9900, 4,
     "Gravity wall. Newtonian Gravity has no effect inside a box drawn with this."},
    {"ENERGY WALL", 0xFFAA00, 0xAA5500, 4, "Allows energy particles, blocks all other particles."},
}};
