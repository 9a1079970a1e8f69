/*
 * Decides by chance whether water is drawn from a neighbour, then swaps the neighbour for what was
 * dissolved in it or removes it.
 */
#include "simulation/elements/common/Soaking.h"

namespace {

constexpr int PlainWaterYield = 500;

// Chances out of PlainWaterYield + reluctance. At reluctance 0, CBNW gives way once in 5 tries
// (100 of 500) and PSTE once in 25.
int WaterYieldOf(int type) {
    switch (type) {
    case PT_WATR:
    case PT_DSTW:
    case PT_FRZW: return PlainWaterYield;
    case PT_CBNW: return 100;
    case PT_SLTW: return 50;
    case PT_PSTE: return 20;
    default: return 0;
    }
}

} // namespace

bool SoakUp(Simulation& sim, const Neighbour& other, int reluctance) {
    const int yield = WaterYieldOf(other.type);
    if (!yield || rng::Below(PlainWaterYield + reluctance) >= yield)
        return false;
    if (other.type == PT_CBNW)
        sim.PartChangeType(other, PT_CO2);
    else if (other.type == PT_PSTE)
        sim.PartCreate(other.index, other.x, other.y, PT_CLST);
    else if (other.type == PT_SLTW && rng::OneIn(4))
        sim.PartChangeType(other, PT_SALT);
    else
        sim.PartKill(other.index);
    return true;
}
