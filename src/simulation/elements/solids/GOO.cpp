/*
 * Keeps goo at rest until the pressure passes 1, then lets the air push it while a countdown runs.
 */
#include "simulation/elements/solids/Solids.h"

Element_GOO::Element_GOO() : Element(FixedSolid()) {
    Identifier = "DEFAULT_PT_GOO";
    Name = "GOO";
    Description = "Deforms and disappears under pressure.";
    Colour = 0x804000;
    Properties |= PROP_NEUTPENETRATE | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
    AirLoss = 0.97f;
    Loss = 0.5f;
    Hardness = 12;
    HeatConduct = 75;
    Update = &UpdateFunc;
}

int Element_GOO::UpdateFunc(UpdateContext& self) {
    if (!self.part.life) {
        if (self.Pressure() <= 1.0f)
            return 0;
        // A non-zero `life` marks the goo as loosened, so it goes on drifting even if the pressure
        // falls back.
        self.part.life = rng::Between(300, 379);
    }
    self.part.vx += 0.1f * self.sim.air.velocityX.AtCell(self.x, self.y);
    self.part.vy += 0.1f * self.sim.air.velocityY.AtCell(self.x, self.y);
    return 0;
}
