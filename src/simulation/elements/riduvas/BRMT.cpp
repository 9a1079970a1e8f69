/*
 * Lets hot BRMT react with adjacent PT_BREC, turning one of the two into PT_THRM.
 */
#include "simulation/elements/riduvas/Riduvas.h"

Element_BRMT::Element_BRMT() : Element(HeavyRiduva()) {
    Identifier = "DEFAULT_PT_BRMT";
    Name = "BRMT";
    Description = "Broken metal. Created when iron rusts or when when metals break from pressure.";
    Colour = 0x705060;
    Properties |= PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
    Meltable = 2;
    Hardness = 2;
    HeatConduct = 211;
    HighTemperature = 1273.0f;
    HighTemperatureTransition = SpecialTransition;
    Update = &UpdateFunc;
}

int Element_BRMT::UpdateFunc(UpdateContext& self) {
    const float excessHeat = Rounded(self.part.temp - 523.15f);
    if (!(excessHeat > 0))
        return 0;
    // The chance shrinks as heat rises: at 623.15 the excess is about 100, giving roughly 1 in
    // 1200 per neighbour, against 1 in 1000 near the threshold.
    const int odds = ToInt(Rounded(1000 + 2 * excessHeat));
    self.ForEachNeighbour<1>([&](Neighbour other) {
        if (other.type != PT_BREC || !rng::OneIn(odds))
            return;
        // An even draw decides which of the pair is replaced.
        if (rng::OneIn(2))
            self.Replace(self, PT_THRM);
        else
            self.Replace(other, PT_THRM);
    });
    return 0;
}
