// One grain of matter, and the ways of referring to one.
#pragma once

#include "util/Dimensions.h"
#include "util/Numbers.h"

#include <cstdint>
#include <span>

struct FieldDescriptor;

inline constexpr int MaxParticles = FieldWidth * FieldHeight;

// Kelvin.
inline constexpr float MIN_TEMP = 0.0f;
inline constexpr float MAX_TEMP = 9999.0f;
inline constexpr float ZeroCelsius = 273.15f;
inline constexpr float RoomTemperature = 295.15f;

constexpr float ClampTemperature(float kelvin) {
    return ClampFloat(kelvin, MIN_TEMP, MAX_TEMP);
}

inline constexpr unsigned FLAG_STAGNANT = 1; ///< found no move in its last turn
inline constexpr unsigned FLAG_SKIPMOVE = 2; ///< a photon that sits out one frame
inline constexpr unsigned FLAG_LEVELLED = 4; ///< flipped by each search for a liquid's level
inline constexpr unsigned FLAG_MOVABLE = 8;  ///< a sponge that keeps its velocity

/// The column or row that holds a position. It need not lie in the field; NaN does not.
inline int CellOf(float position) {
    const float shifted = Rounded(position + 0.5f);
    constexpr int FarOutside = 1'000'000;
    if (shifted * shifted < float(FarOutside) * FarOutside) [[likely]]
        return static_cast<int>(shifted);
    return shifted > 0 ? FarOutside : -FarOutside;
}

/// Particles last only here, one block in from every edge.
constexpr bool InLiveArea(int x, int y) {
    return x >= BlockSize && x < FieldWidth - BlockSize && y >= BlockSize &&
           y < FieldHeight - BlockSize;
}

/// Saves, scripts and the property window can put any value into any field, so each is checked
/// where it serves as an index, a divisor or a loop bound.
struct Particle {
    int type = 0; ///< 0 in a free slot
    int life = 0;
    int ctype = 0;
    float x = 0; ///< cells
    float y = 0;
    float vx = 0; ///< cells per frame
    float vy = 0;
    float temp = 0;    ///< kelvin
    float aux[2] = {}; ///< an element's scratch; never saved
    unsigned flags = 0;
    int tmp = 0;
    int tmp2 = 0;
    std::uint32_t dcolour = 0; ///< 0xAARRGGBB decoration

    int CellX() const { return CellOf(x); }
    int CellY() const { return CellOf(y); }

    bool operator==(const Particle&) const = default;

    /// The fields that scripts and the property window reach by name.
    static std::span<const FieldDescriptor> DescribeFields();
};
static_assert(sizeof(Particle) == 56, "compiled element programs address the fields by offset");

/// What a cell of a particle map holds: nothing, or a particle's index and the type with which it
/// was entered.
class MapEntry {
public:
    constexpr MapEntry() = default;
    constexpr MapEntry(int index, int type) : word(std::uint32_t(index) << 8 | (type & 0xFF)) {}

    constexpr explicit operator bool() const { return word != 0; }
    /// 0 for an empty cell.
    constexpr int Type() const { return int(word & 0xFF); }
    constexpr int Index() const { return int(word >> 8); }
    constexpr bool Holds(int index) const { return word != 0 && Index() == index; }

    constexpr bool operator==(const MapEntry&) const = default;

private:
    std::uint32_t word = 0;
};

/// A particle together with its slot and its cell.
struct PlacedParticle {
    Particle& part;
    int index;
    int x;
    int y;
};
