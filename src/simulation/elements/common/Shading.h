// Arithmetic for graphics functions.
#pragma once

#include "simulation/Look.h"
#include "util/Numbers.h"

inline void Tint(Look& look, int red, int green, int blue) {
    look.colour.R += red;
    look.colour.G += green;
    look.colour.B += blue;
}

/// The whole part of an amount, kept within 0..most.
inline int UpTo(int most, float amount) {
    return ToInt(Rounded(ClampFloat(amount, 0, float(most))));
}
