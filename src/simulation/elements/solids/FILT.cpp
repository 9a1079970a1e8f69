/*
 * Derives the filter's band from its temperature and draws it in the matching colour.
 */
#include "simulation/elements/solids/Solids.h"

#include "simulation/Spectrum.h"

Element_FILT::Element_FILT() : Element(FixedSolid()) {
    Identifier = "DEFAULT_PT_FILT";
    Name = "FILT";
    Description = "Filter for photons, changes the color.";
    Colour = 0x000056;
    Properties |= PROP_NOAMBHEAT;
    Graphics = &GraphicsFunc;
}

LookHolds Element_FILT::GraphicsFunc(const GraphicsContext& self, Look& look) {
    // Drawing writes to the particle here, replacing whatever `ctype` held.
    self.part.ctype = FilterBand(self.part.temp);
    look.colour = SpectrumColour(self.part.ctype).WithAlpha(127);
    // Swaps only the bits under PMODE, leaving other effects in place.
    look.pixelMode = (look.pixelMode & ~PMODE) | PMODE_BLEND;
    return LookHolds::ForParticle;
}
