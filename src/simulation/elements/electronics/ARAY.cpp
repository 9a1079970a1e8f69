/*
 * Fires one ray for each fresh spark that touches an emitter whose `life` is 0. WalkRay hands the
 * cells on the way to an EmittedRay, which leaves a BRAY point, strikes or erases what is there,
 * and answers whether to go on. The spark's conductor stays fixed for the whole ray, while the
 * colour taken from filters changes as it travels.
 */
#include "simulation/elements/common/Power.h"
#include "simulation/elements/common/Rays.h"
#include "simulation/elements/electronics/Electronics.h"
#include "simulation/elements/powered/Powered.h"

namespace {

constexpr int LastingPointLife = 1020;
constexpr int ErasingPointLife = 2;

bool LetsRayThrough(int type, const Particle& part) {
    return IsOneOf(type, PT_INWR, PT_FILT, PT_ARAY, PT_WIFI, PT_STOR) ||
           (type == PT_SPRK && part.ctype == PT_INWR) || (type == PT_SWCH && part.life >= PowerOn);
}

/// One ray on its way. A spark on PSCN makes it erase, and one on INST carries it through
/// conductors.
class EmittedRay {
public:
    EmittedRay(const UpdateContext& emitter, int sparkConductor)
        : sim(emitter.sim), temp(emitter.part.temp), conductor(sparkConductor) {}

    /// Tells whether the ray goes on beyond the cell.
    bool Enter(int x, int y, int distance) {
        const MapEntry entry = sim.pmap[y][x];
        if (!entry) {
            LeavePoint(x, y);
            return true;
        }
        const PlacedParticle met{sim.parts[entry.Index()], entry.Index(), x, y};
        return conductor == PT_PSCN ? Erase(entry.Type(), met.part)
                                    : Strike(entry.Type(), met, distance == 1);
    }

private:
    void LeavePoint(int x, int y) {
        // A cell that refuses the point does not stop the ray: Enter goes on either way.
        const int made = sim.PartCreate(CREATE_CHECKED, x, y, PT_BRAY);
        if (made < 0)
            return;
        Particle& point = sim.parts[made];
        point.temp = temp;
        point.ctype = spectrum;
        if (conductor == PT_PSCN) {
            point.tmp = Element_BRAY::Erasing;
            point.life = ErasingPointLife;
        }
    }

    // Points run out through their own countdown instead of being killed here. Filters let the ray
    // pass but leave `spectrum` alone, so erasing points have no colour.
    static bool Erase(int type, Particle& met) {
        if (type == PT_BRAY)
            met.life = 1;
        else if (type == PT_STOR)
            met.tmp = met.life = 0;
        return type == PT_BRAY || LetsRayThrough(type, met);
    }

    bool Strike(int type, const PlacedParticle& met, bool touchesEmitter) {
        if (type == PT_BRAY)
            return CrossPoint(met.part, touchesEmitter);
        if (type == PT_FILT)
            spectrum = met.part.ctype;
        else if (type == PT_STOR)
            OpenStore(met);
        if (LetsRayThrough(type, met.part))
            return true;
        // The cell next to the emitter is never sparked, so a ray cannot set off what its emitter
        // rests against.
        if (!touchesEmitter)
            sim.PartCreate(CREATE_CHECKED, met.x, met.y, PT_SPRK);
        // The type is read again because the creation above may have turned a conductor into a
        // spark, with the conductor now in `ctype`.
        return conductor == PT_INST && met.part.type == PT_SPRK &&
               sim.ElementOf(met.part.ctype).Has(PROP_CONDUCTS);
    }

    // The first ray to meet a brief point makes it last and ends there; later rays renew its
    // `life` and pass through. A brief point beside the emitter stops the ray unchanged, as does
    // an erasing one.
    bool CrossPoint(Particle& point, bool touchesEmitter) const {
        if (point.tmp == Element_BRAY::Lasting) {
            point.life = LastingPointLife;
            return true;
        }
        if (point.tmp == Element_BRAY::Brief && !touchesEmitter) {
            point.tmp = Element_BRAY::Lasting;
            point.life = LastingPointLife;
            // A point that already has a colour keeps it.
            if (!point.ctype)
                point.ctype = spectrum;
        }
        return false;
    }

    void OpenStore(const PlacedParticle& store) {
        if (store.part.tmp)
            Element_STOR::Release(sim, store);
        else
            store.part.life = Element_STOR::RestFrames;
    }

    Simulation& sim;
    float temp;
    int conductor;
    int spectrum = 0; ///< of the last filter passed
};

} // namespace

Element_ARAY::Element_ARAY() : Element(FixedSolid(SC_ELEC)) {
    Identifier = "DEFAULT_PT_ARAY";
    Name = "ARAY";
    Description = "Ray Emitter. Rays create points when they collide.";
    Colour = 0xFFBB00;
    Properties |= PROP_LIFE_DEC;
    HeatConduct = 0;
    Update = &UpdateFunc;
}

int Element_ARAY::UpdateFunc(UpdateContext& self) {
    if (self.part.life != 0)
        return 0;
    self.ForEachNeighbour<1>([&](Neighbour other) {
        if (!IsFreshSpark(other))
            return;
        EmittedRay ray(self, other.part.ctype);
        WalkRay(self, other, [&](int x, int y, int distance) { return ray.Enter(x, y, distance); });
    });
    return 0;
}
