/*
 * Lets a corrosive dissolve one neighbour at a time, paying for each bite with a point of its
 * `life`, and leaves its death to the caller.
 */
#include "simulation/elements/common/Corroding.h"

#include <algorithm>

bool Corrode(const UpdateContext& self, const Neighbour& other) {
    const int hardness = self.sim.elements[other.type].Hardness;
    if (IsOneOf(other.type, PT_CLNE, PT_PCLN) || rng::Below(1000) >= hardness)
        return self.part.life <= LastBiteStrength;
    // At exactly 50 the last bite still goes ahead and leaves 49, so the next call reports the
    // corrosive as spent.
    if (self.part.life < LastBiteStrength)
        return true;
    // Glass midway between the two stops the bite, at no cost in strength.
    if (self.sim.TypeMidway(self.index, other.index, PT_GLAS) != PT_GLAS) {
        // Softer bites heat more: Hardness 30 adds (60 - 30) * 7 = 210 degrees. From 60 up the
        // floor of 0 keeps the bite from cooling.
        self.part.temp += std::max((60.0f - float(hardness)) * 7.0f, 0.0f);
        --self.part.life;
        self.sim.PartKill(other.index);
    }
    return false;
}
