// Elements that learn another element by touch, keep it in `ctype`, and make more of it.
#pragma once

#include "simulation/LifeTypes.h"
#include "simulation/elements/common/Scatter.h"

/// The type argument that creates `element`; only LIFE heeds `lifeType`.
constexpr int TypeToCreate(int element, int lifeType) {
    return element == PT_LIFE ? WithCreationValue(PT_LIFE, lifeType) : element;
}

/// Calls `learn(Neighbour)` for all that touches the particle or shares its cell, so that the last
/// one wins.
void ForEachTouching(const UpdateContext& self, auto learn) {
    self.ForEachNeighbour<1, Layer::EnergyFirst, Centre::Included>(learn);
}

/// No clone or converter learns these.
constexpr bool IsUnclonable(int type) {
    return IsOneOf(type, PT_CLNE, PT_BCLN, PT_PCLN, PT_PBCN, PT_STKM, PT_STKM2);
}

/// Whether `ctype`, and for LIFE the type in `tmp`, name something that can be made.
inline bool HasLearnt(const UpdateContext& self) {
    return self.sim.IsEnabledElement(self.part.ctype) &&
           (self.part.ctype != PT_LIFE || IsLifeType(self.part.tmp));
}

/// Takes a sample's element, and into `tmp` its Life type or what its lava was melted from.
inline void LearnToClone(Particle& clone, const Neighbour& sample) {
    clone.ctype = sample.type;
    if (IsOneOf(sample.type, PT_LIFE, PT_LAVA))
        clone.tmp = sample.part.ctype;
}

/// Tries for one particle in a random cell of the 3 x 3 square.
inline void CloneOnce(const UpdateContext& self) {
    const Particle& clone = self.part;
    if (clone.ctype == PT_LIGH && !rng::OneIn(30))
        return;
    Particle* made = CreateNearby(self, TypeToCreate(clone.ctype, clone.tmp));
    if (made && clone.ctype == PT_LAVA && IsElementId(clone.tmp) &&
        self.sim.elements[clone.tmp].HighTemperatureTransition == PT_LAVA)
        made->ctype = clone.tmp;
}

/// Pressure breaks a breakable clone loose, and from then on it drifts with the air.
/// `framesLeft` is 0 while it is whole; the caller counts it down.
inline void BreakLooseUnderPressure(const UpdateContext& self, int& framesLeft) {
    if (framesLeft == 0 && self.Pressure() > 4.0f)
        framesLeft = rng::Between(80, 119);
    if (framesLeft != 0) {
        self.part.vx += 0.1f * self.sim.air.velocityX.AtCell(self.x, self.y);
        self.part.vy += 0.1f * self.sim.air.velocityY.AtCell(self.x, self.y);
    }
}
