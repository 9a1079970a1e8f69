/*
 * Keeps an elastic liquid at the volume its temperature allows, by merging particles into one or
 * splitting them off, while the number of particles stood for stays the same.
 */
#include "simulation/elements/common/Capacity.h"

namespace {

void TakeUpLiquid(const UpdateContext& self, const ElasticLiquid& liquid, int capacity) {
    int& held = self.part.*liquid.held;
    self.ForEachNeighbour<1>([&](Neighbour other) {
        if (other.type != liquid.type || held >= capacity || !rng::OneIn(3))
            return;
        // The 1 is the neighbour itself. It is taken whole or not at all: with 30 held and room
        // for 32, one that holds 1 fits, and one that holds 2 would make 33 and is left.
        const long long together = 1LL + held + other.part.*liquid.held;
        if (together <= capacity) {
            held = SaturateToInt(together);
            self.sim.PartKill(other.index);
        }
    });
}

void SpillLiquid(const UpdateContext& self, const ElasticLiquid& liquid, int capacity) {
    int& held = self.part.*liquid.held;
    self.ForEachOffset<1>([&](int dx, int dy) {
        if (held <= capacity || self.EntryAt(dx, dy))
            return;
        // The count goes down only once a drop exists, so a failed creation loses nothing. The
        // drop stands for itself alone and starts at 0.
        if (Particle* drop = self.CreateAt(dx, dy, liquid.type)) {
            --held;
            drop->*liquid.held = 0;
            drop->temp = self.part.temp;
            if (liquid.spillsDecoration)
                drop->dcolour = self.part.dcolour;
        }
    });
}

} // namespace

int CapacityAt(float kelvin) {
    constexpr int AtAbsoluteZero = 10000;
    const float temperature = ClampTemperature(kelvin);
    const int whole = ToInt(Rounded(Rounded(AtAbsoluteZero / Rounded(temperature + 1)) - 1));
    const int divisor = ToInt(temperature) + 1;
    // The remainder becomes a chance of one more, which makes the average right. At 299 degrees
    // 10000 / 300 - 1 gives 32, and 10000 % 300 = 100 gives 33 in 100 draws of 300.
    return whole + (rng::Below(divisor) < AtAbsoluteZero % divisor);
}

void FitToCapacity(const UpdateContext& self, const ElasticLiquid& liquid, int capacity) {
    const int held = self.part.*liquid.held;
    if (held < capacity)
        TakeUpLiquid(self, liquid, capacity);
    else if (held > capacity)
        SpillLiquid(self, liquid, capacity);
}
