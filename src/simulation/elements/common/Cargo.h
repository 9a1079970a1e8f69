// A particle kept inside another, as pipes and storage do. The holder takes on its temperature, and
// keeps its `life` in `tmp2` and its `tmp` and `ctype` in `aux`. Where its type goes is the
// holder's own affair.
#pragma once

#include "simulation/Simulation.h"

/// To be called before a particle is copied out of the field, where its bonds would go stale.
inline void CutLoose(Simulation& sim, int index) {
    if (sim.parts[index].type == PT_SOAP)
        sim.UnlinkBonds(index);
}

inline void StowCargo(Particle& holder, const Particle& cargo) {
    holder.temp = cargo.temp;
    holder.tmp2 = cargo.life;
    holder.aux[0] = float(cargo.tmp);
    holder.aux[1] = float(cargo.ctype);
}

inline void CopyCargo(const Particle& from, Particle& to) {
    to.temp = from.temp;
    to.tmp2 = from.tmp2;
    to.aux[0] = from.aux[0];
    to.aux[1] = from.aux[1];
}

/// `cargo` already has its type.
inline void RestoreCargo(const Particle& holder, Particle& cargo) {
    cargo.temp = holder.temp;
    cargo.life = holder.tmp2;
    cargo.ctype = ToInt(holder.aux[1]);
    // A fighter's `tmp` names the limbs it has just been given; its old ones may be another's now.
    if (cargo.type != PT_FIGH)
        cargo.tmp = ToInt(holder.aux[0]);
}
