/*
 * Moves light through its reactions with the matter around it. UpdateFunc records the position,
 * removes photons with no colour left, and sometimes runs the fire update for hot ones. Then it
 * looks through the neighbours for isotopes to set off and for quartz in its own cell. The `ctype`
 * holds the spectrum, which both the scattering and the graphics use.
 */
#include "simulation/elements/radioactive/Radioactive.h"

#include "simulation/Spectrum.h"
#include "simulation/elements/common/Scatter.h"
#include "simulation/elements/explosives/Explosives.h"

namespace {

void StimulateDecay(const UpdateContext& self, const Neighbour& isotope) {
    self.part.vx *= 0.9f;
    self.part.vy *= 0.9f;
    self.Replace(isotope, PT_PHOT);
    const float angle = RandomDegrees();
    // The angle is drawn in its own statement because C++ leaves the order of argument evaluation
    // open, and a different order of draws would change the result.
    Element_ISOZ::SetDecayCourse(isotope.part, angle, Element_ISOZ::RandomDecaySpeed(128));
    self.Pressure() -= 15.0f;
}

void ScatterInQuartz(Particle& photon) {
    SetCourse(photon, RandomDegrees(), 3.0f);
    // Only full white light is given a band; already coloured light keeps its colour. The upper
    // bound leaves room for a whole band inside the spectrum.
    if (photon.ctype == FullSpectrum)
        photon.ctype = BandFrom(rng::Between(0, SpectrumBits - BandBits));
    photon.life = SaturateToInt(photon.life + 1LL);
}

} // namespace

Element_PHOT::Element_PHOT() : Element(EnergyParticle()) {
    Identifier = "DEFAULT_PT_PHOT";
    Name = "PHOT";
    Description = "Photons. Refracts through glass, scattered by quartz, and color-changed by "
                  "different elements. Ignites flammable materials.";
    Colour = 0xFFFFFF;
    Temperature = 1195.15f;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_PHOT::UpdateFunc(UpdateContext& self) {
    self.part.aux[0] = float(self.x);
    self.part.aux[1] = float(self.y);
    // Bits outside the spectrum do not count: a photon with none inside it dies before it can
    // react.
    if (!(self.part.ctype & FullSpectrum))
        return self.Die();
    if (self.part.temp > 506.0f && rng::OneIn(10))
        Element_FIRE::UpdateFunc(self);

    self.ForEachNeighbour<1, Layer::Ordinary, Centre::Included>([&](Neighbour other) {
        if (IsOneOf(other.type, PT_ISOZ, PT_ISZS) && rng::OneIn(400))
            StimulateDecay(self, other);
        else if (other.type == PT_QRTZ && !other.dx && !other.dy)
            ScatterInQuartz(self.part);
    });
    return 0;
}

LookHolds Element_PHOT::GraphicsFunc(const GraphicsContext& self, Look& look) {
    look.colour = SpectrumColour(self.part.ctype);
    look.fire = look.colour.WithAlpha(100);
    look.pixelMode = (look.pixelMode & ~PMODE_FLAT) | PMODE_ADD | FIRE_ADD;
    return LookHolds::ForParticle;
}
