// The cellular automata that LIFE particles follow.
#pragma once

#include "util/Colour.h"

#include <array>

/// With how many live neighbours a cell is born, and with how many it stays alive.
class LifeRule {
public:
    /// Each text lists its counts as digits.
    constexpr LifeRule(const char* births, const char* survivals, int stateCount)
        : birthBits(Bits(births)), survivalBits(Bits(survivals)), states(stateCount) {}

    constexpr bool GivesBirth(int neighbours) const { return birthBits >> neighbours & 1; }
    constexpr bool Survives(int neighbours) const { return survivalBits >> neighbours & 1; }

    constexpr int States() const { return states; }
    /// The `tmp` of a live cell. A dying one counts down from there, and is removed at 0.
    constexpr int LiveState() const { return states - 1; }

private:
    static constexpr unsigned Bits(const char* digits) {
        unsigned bits = 0;
        for (; *digits; ++digits)
            bits |= 1u << (*digits - '0');
        return bits;
    }

    unsigned birthBits;
    unsigned survivalBits;
    int states;
};

struct LifeType {
    const char* name;
    Pixel colour;
    LifeRule rule;
    int legacyId; ///< the element id that stands for this type in legacy saves
    const char* description;
};

inline constexpr int LifeTypeCount = 24;

constexpr bool IsLifeType(int index) {
    return index >= 0 && index < LifeTypeCount;
}

/// By the `ctype` of a LIFE particle.
inline constexpr std::array<LifeType, LifeTypeCount> LifeTypes{{
    {"GOL", 0x0CAC00, {"3", "23", 2}, 78, "Game Of Life: Begin 3/Stay 23"},
    {"HLIF", 0xFF0000, {"36", "23", 2}, 79, "High Life: B36/S23"},
    {"ASIM", 0x0000FF, {"345", "4567", 2}, 80, "Assimilation: B345/S4567"},
    {"2x2", 0xFFFF00, {"36", "125", 2}, 81, "2x2: B36/S125"},
    {"DANI", 0x00FFFF, {"3678", "34678", 2}, 82, "Day and Night: B3678/S34678"},
    {"AMOE", 0xFF00FF, {"357", "1358", 2}, 83, "Amoeba: B357/S1358"},
    {"MOVE",
     0xFFFFFF,
     {"368", "245", 2},
     84,
     "'Move' particles. Does not move things.. it is a life type: B368/S245"},
    {"PGOL", 0xE05010, {"357", "238", 2}, 85, "Pseudo Life: B357/S238"},
    {"DMOE", 0x500000, {"35678", "5678", 2}, 86, "Diamoeba: B35678/S5678"},
    {"34", 0x500050, {"34", "34", 2}, 87, "34: B34/S34"},
    {"LLIF", 0x505050, {"345", "5", 2}, 88, "Long Life: B345/S5"},
    {"STAN", 0x5000FF, {"3678", "235678", 2}, 89, "Stains: B3678/S235678"},
    {"SEED", 0xFBEC7D, {"2", "", 2}, 134, "Seeds: B2/S"},
    {"MAZE", 0xA8E4A0, {"3", "12345", 2}, 135, "Maze: B3/S12345"},
    {"COAG", 0x9ACD32, {"378", "235678", 2}, 136, "Coagulations: B378/S235678"},
    {"WALL", 0x0047AB, {"45678", "2345", 2}, 137, "Walled cities: B45678/S2345"},
    {"GNAR", 0xE5B73B, {"1", "1", 2}, 138, "Gnarl: B1/S1"},
    {"REPL", 0x259588, {"1357", "1357", 2}, 139, "Replicator: B1357/S1357"},
    {"MYST", 0x0C3C00, {"3458", "05678", 2}, 140, "Mystery: B3458/S05678"},
    {"LOTE", 0xFF0000, {"37", "3458", 4}, 142, "Living on the Edge: B37/S3458/4"},
    {"FRG2", 0x00FF00, {"3", "124", 3}, 143, "Like Frogs rule: B3/S124/3"},
    {"STAR", 0x0000FF, {"278", "3456", 6}, 144, "Like Star Wars rule: B278/S3456/6"},
    {"FROG", 0x00AA00, {"34", "12", 3}, 145, "Frogs: B34/S12/3"},
    {"BRAN", 0xCCCC00, {"246", "6", 3}, 146, "Brian 6: B246/S6/3"},
}};
