/*
 * Sets up antimatter, which destroys what it touches apart from a list of exempt types, and is
 * used up itself after a few contacts. The contacts are counted in `life` across frames.
 */
#include "simulation/elements/radioactive/Radioactive.h"

Element_AMTR::Element_AMTR() : Element(LightRiduva(SC_NUCLEAR)) {
    Identifier = "DEFAULT_PT_AMTR";
    Name = "AMTR";
    Description = "Anti-Matter, destroys a majority of particles.";
    Colour = 0x808080;
    State = ST_NONE;
    Diffusion = 1;
    Falldown = FALL_NONE;
    Hardness = 0;
    Weight = 100;
    Update = &UpdateFunc;
}

int Element_AMTR::UpdateFunc(UpdateContext& self) {
    constexpr int FatalContact = 4;
    int& contacts = self.part.life;
    const bool isUsedUp = self.AnyNeighbour<1>([&](Neighbour other) {
        if (IsOneOf(other.type, PT_AMTR, PT_CLNE, PT_PCLN, PT_DMND, PT_VOID, PT_BHOL, PT_NBHL,
                    PT_PRTI, PT_PRTO))
            return false;
        contacts = SaturateToInt(contacts + 1LL);
        // The fourth contact ends this particle and spares the neighbour, so a fresh one destroys
        // three.
        if (contacts == FatalContact)
            return true;
        if (rng::OneIn(10))
            self.Replace(other, PT_PHOT);
        else
            self.sim.PartKill(other.index);
        // Each particle destroyed lowers the pressure here by 2, so three of them take away 6.
        self.Pressure() -= 2.0f;
        return false;
    });
    return isUsedUp ? self.Die() : 0;
}
