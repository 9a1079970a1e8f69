// What the reader and the writer of the current format agree on. Its body is one BSON document.
#pragma once

#include "simulation/saves/GameSave.h"

namespace oms {

template <typename Value>
struct Setting {
    const char* key;
    Value GameSave::*field;
};

/// In the order in which they are written.
inline constexpr Setting<bool> Flags[] = {
    {"waterEEnabled", &GameSave::waterEEnabled},
    {"legacyEnable", &GameSave::legacyEnable},
    {"gravityEnable", &GameSave::gravityEnable},
    {"aheat_enable", &GameSave::aheat_enable},
    {"paused", &GameSave::paused},
};
inline constexpr Setting<int> Modes[] = {
    {"gravityMode", &GameSave::gravityMode},
    {"airMode", &GameSave::airMode},
};

/// The binary sections, owned or borrowed. An empty one is absent.
template <typename Storage>
struct Sections {
    Storage parts;     ///< particle records, cell by cell
    Storage partsPos;  ///< for each cell, row by row, the number of particles in it
    Storage wallMap;   ///< for each block, row by row, its wall
    Storage fanMap;    ///< for each fan, *column by column*, its two velocities
    Storage soapLinks; ///< for each SOAP, its forward partner's place in `parts` from 1, or 0
};

/// Bytes in an entry of `partsPos` or `soapLinks`, which are big-endian.
inline constexpr int EntrySize = 3;

} // namespace oms
