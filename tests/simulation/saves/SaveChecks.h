// What the tests of saves share.
#pragma once

#include "simulation/ElementIds.h"
#include "simulation/Walls.h"
#include "simulation/saves/GameSave.h"
#include "support/SaveBytes.h"
#include "util/Text.h"

#include <gmock/gmock.h>

inline GameSave Opened(const Bytes& file) {
    GameSave save(file);
    save.Expand();
    return save;
}

/// The code and the message with which a file is refused.
inline std::string Refusal(const Bytes& file) {
    try {
        const GameSave save(file);
        return "accepted";
    } catch (const ParseException& error) {
        return Format("%d %s", int(error.code), error.what());
    }
}

/// Every field that a save can hold, as text, so that a failure shows which one differs.
inline std::string Fields(const Particle& p) {
    return Format("type %d at %g,%g v %g,%g temp %.2f life %d ctype %#x tmp %#x tmp2 %#x deco %#x "
                  "flags %u",
                  p.type, p.x, p.y, p.vx, p.vy, p.temp, p.life, p.ctype, p.tmp, p.tmp2, p.dcolour,
                  p.flags);
}

template <typename Value>
std::vector<Value> Flat(const BlockMap<Value>& map) {
    return {map.Values().begin(), map.Values().end()};
}
