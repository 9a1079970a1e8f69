// Liquids whose volume follows their temperature: one particle stands for several when it is cold.
#pragma once

#include "simulation/elements/Kit.h"

/// How many further particles one can stand for. A draw decides the fraction.
int CapacityAt(float kelvin);

struct ElasticLiquid {
    int type;
    int Particle::*held; ///< the particles that one stands for beyond itself
    bool spillsDecoration;
};

/// Takes up neighbours of the same liquid while there is room, or spills the excess into empty
/// cells.
void FitToCapacity(const UpdateContext& self, const ElasticLiquid& liquid, int capacity);
