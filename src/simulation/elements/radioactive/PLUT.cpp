/*
 * Defines a falling grain that, under positive pressure, now and then turns into a neutron.
 */
#include "simulation/elements/radioactive/Radioactive.h"

Element_PLUT::Element_PLUT() : Element(HeavyRiduva(SC_NUCLEAR)) {
    Identifier = "DEFAULT_PT_PLUT";
    Name = "PLUT";
    Description = "Heavy particles. Fissile. Generates neutrons under pressure.";
    Colour = 0x407020;
    Properties |= PROP_NEUTPASS | PROP_RADIOACTIVE;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Collision = 0;
    Gravity = 0.4f;
    Hardness = 0;
    Temperature = 299.15f;
    HeatConduct = 251;
    Update = &UpdateFunc;
}

int Element_PLUT::UpdateFunc(UpdateContext& self) {
    // Both draws must succeed: at pressure 10 the second passes 50 times in 1000, which makes 1 in
    // 2000 per update. At zero or negative pressure it cannot pass.
    if (rng::OneIn(100) && rng::Below(1000) < ToInt(Rounded(self.Pressure() * 5.0f)))
        self.Replace(self, PT_NEUT);
    return 0;
}
