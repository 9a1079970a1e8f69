// How elements read sparks, and how batteries and sensors give them.
#pragma once

#include "simulation/UpdateContext.h"

/// A spark's `life` in the frame after it was made, the first in which it acts.
inline constexpr int FreshSparkLife = SparkLife - 1;

/// True for one frame of each spark, so that what it triggers happens once.
inline bool IsFreshSpark(const Neighbour& other) {
    return other.type == PT_SPRK && other.part.life == FreshSparkLife;
}

/// True in every frame in which a spark acts.
inline bool IsActiveSpark(const Neighbour& other) {
    return other.type == PT_SPRK && other.part.life > 0 && other.part.life <= FreshSparkLife;
}

/// Conductors that take sparks only from certain others.
constexpr bool IsChoosyConductor(int type) {
    return IsOneOf(type, PT_WATR, PT_SLTW, PT_NTCT, PT_PTCT, PT_INWR);
}

/// Sparks a neighbour if it is a plain conductor, at rest and not insulated.
inline void OfferSpark(const UpdateContext& self, const Neighbour& other) {
    if (self.sim.elements[other.type].Has(PROP_CONDUCTS) && other.part.life == 0 &&
        !IsChoosyConductor(other.type) && !self.IsInsulatedFrom(other))
        self.sim.Spark(other);
}
