/*
 * Finds the local slope of a surface on the cell grid and turns energy particles there, either
 * bending photons through glass or mirroring particles off whatever blocks them. Both paths probe
 * along the flight for a surface cell, walk the surface to either side for a unit normal and then
 * change the velocity in place. Glass first narrows a photon's colours, since its index depends on
 * the wavelength, while a reflection masks them by the obstacle's element. A photon for which no
 * normal is found is given up.
 */
#include "simulation/Optics.h"

#include "simulation/Spectrum.h"
#include "simulation/elements/force/Force.h"
#include "util/Random.h"

#include <bit>
#include <cmath>
#include <optional>

namespace {

/// Clockwise from east, with y growing downwards.
constexpr std::array<ui::Point, 8> Compass{
    {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

/// The edge of a body of cells, which `contains(x, y)` tells from its surroundings.
template <typename Contains>
class Surface {
public:
    explicit Surface(Contains test) : contains(test) {}

    /// The first cell of the surface within little more than one frame's flight.
    std::optional<ui::Point> FindAhead(const Particle& part) const {
        constexpr int Probes = 20;
        Vec2 probe{part.x, part.y};
        // The first probe is the particle's own position and each step is a sixteenth of the
        // velocity, so the last one lies 19/16 of a frame's flight ahead.
        for (int i = 0; i < Probes; ++i) {
            const ui::Point cell{CellOf(probe.X), CellOf(probe.Y)};
            if (Has(cell))
                return cell;
            probe = {Rounded(probe.X + part.vx / 16), Rounded(probe.Y + part.vy / 16)};
        }
        return std::nullopt;
    }

    /// Two walkers follow the surface to either side of the flight; the unit normal stands on the
    /// line between where they end.
    std::optional<Vec2> NormalAt(ui::Point cell, const Particle& part) const {
        if (part.vx == 0 && part.vy == 0)
            return std::nullopt;
        std::uint8_t leftward = 0;
        std::uint8_t rightward = 0;
        for (unsigned k = 0; k < Compass.size(); ++k) {
            const float side = Compass[k].X * part.vy - Compass[k].Y * part.vx;
            // For flight due east `leftward` gets bits 0 to 4, from east through south to west,
            // and `rightward` gets bits 0 and 4 to 7. Straight ahead and straight back belong to
            // both.
            leftward |= (side <= 0) << k;
            rightward |= (side >= 0) << k;
        }
        ui::Point left = cell;
        ui::Point right = cell;
        const int steps = Walk(left, leftward) + Walk(right, rightward);
        if (steps <= 2 || left == right)
            return std::nullopt;
        // The normal comes out against the flight. Flying east into a tall flat face, the walkers
        // end 10 cells below and 10 above, so the chord is (0, -20) and the normal (-1, 0).
        const ui::Point chord = right - left;
        const float length = std::sqrt(float(chord.X * chord.X + chord.Y * chord.Y));
        return Vec2{chord.Y / length, -chord.X / length};
    }

private:
    bool Has(ui::Point cell) const {
        const auto [x, y] = cell;
        return contains(x, y) && !(contains(x, y - 1) && contains(x, y + 1) && contains(x - 1, y) &&
                                   contains(x + 1, y));
    }

    /// Gives the number of steps taken. After the first, none turns by more than an eighth.
    int Walk(ui::Point& cell, std::uint8_t directions) const {
        constexpr int MostSteps = 10;
        constexpr std::uint8_t AroundEast = 0b1000'0011;
        int heading = 0;
        int steps = 0;
        for (; steps < MostSteps && cell.IsInside({1, 1}, {FieldWidth - 2, FieldHeight - 2});
             ++steps) {
            // Rotates the three bits around east to the last heading: heading 2 leaves directions
            // 1, 2 and 3.
            const unsigned allowed =
                steps ? directions & std::rotl(AroundEast, heading) : directions;
            if (!Step(cell, heading, allowed))
                break;
        }
        return steps;
    }

    bool Step(ui::Point& cell, int& heading, unsigned allowed) const {
        // Straight on is tried first and then clockwise, so the eighth to the other side, at turn
        // 7, comes last.
        for (int turn = 0; turn < 8; ++turn) {
            const int k = (heading + turn) % 8;
            if ((allowed >> k & 1) && Has(cell + Compass[k])) {
                cell += Compass[k];
                heading = k;
                return true;
            }
        }
        return false;
    }

    Contains contains;
};

float SpeedAlong(const Particle& part, Vec2 normal) {
    return part.vx * normal.X + part.vy * normal.Y;
}

// Needs a unit normal, of either sign, and keeps the speed: (3, 1) against (-1, 0) becomes (-3,
// 1).
void Mirror(Particle& part, Vec2 normal) {
    const float along = SpeedAlong(part, normal);
    part.vx -= 2 * along * normal.X;
    part.vy -= 2 * along * normal.Y;
}

/// Narrows broad light to one band, and gives the middle bit of what is left.
int PickWavelength(int& spectrum) {
    const unsigned bits = spectrum & FullSpectrum;
    if (!bits)
        return SpectrumBits / 2;
    const int lowest = std::countr_zero(bits);
    const int highest = int(std::bit_width(bits)) - 1;
    if (highest - lowest < BandBits)
        return (lowest + highest) / 2;
    // The upper limit keeps the band from running past the highest bit present.
    const int start = rng::Between(lowest, highest - BandBits + 1);
    spectrum &= BandFrom(start);
    return start + BandBits / 2;
}

/// The wavelengths that an element throws back.
int ReflectedBy(int type) {
    switch (type) {
    case PT_DUST: return 0x3FFFFFC0;
    case PT_LAVA: return 0x3FF00000;
    case PT_NITR:
    case PT_PLNT: return 0x0007C000;
    case PT_PLEX: return 0x1F00003E;
    case PT_GOO: return 0x3FFAAA00;
    case PT_SNOW: return 0x03FFFFFF;
    case PT_PLUT: return 0x001FCE00;
    case PT_ACID: return 0x1FE001FE;
    case PT_URAN: return 0x003FC000;
    case PT_NBLE: return 0x3FFF8000;
    case PT_GOLD: return 0x3C038100;
    case PT_SPRK:
    case PT_PSCN:
    case PT_NSCN:
    case PT_COAL:
    case PT_BCOL: return 0;
    default: return ~0;
    }
}

} // namespace

Refraction Refract(Simulation& sim, Particle& photon, bool entersGlass) {
    const Surface glass(
        [&](int x, int y) { return InField(x, y) && sim.pmap[y][x].Type() == PT_GLAS; });
    const auto cell = glass.FindAhead(photon);
    const auto found = cell ? glass.NormalAt(*cell, photon) : std::nullopt;
    if (!found || photon.ctype == 0)
        return Refraction::Lost;
    // `NormalAt` points against the flight, but the sums below need the normal along it.
    const Vec2 normal{-found->X, -found->Y};

    constexpr float MiddleIndex = 1.9f;
    constexpr float Dispersion = 0.14f / SpectrumBits;
    constexpr int MiddleWavelength = SpectrumBits / 2;
    // The index is 1.9 at the middle wavelength, about 1.97 at wavelength 0 and 1.83 at the far
    // end, which is what spreads the colours.
    const float index =
        MiddleIndex - Dispersion * (PickWavelength(photon.ctype) - MiddleWavelength);
    const float ratio = entersGlass ? 1 / (index * index) : index * index;

    const float incoming = SpeedAlong(photon, normal);
    const float outgoingSquared = ratio * ratio * (incoming * incoming - 1) + 1;
    // Happens only on leaving glass, where the ratio exceeds 1. At index 1.9 it is 3.61, and
    // `incoming` below about 0.96 turns the photon back.
    if (outgoingSquared < 0) {
        Mirror(photon, normal);
        return Refraction::Reflected;
    }
    const float push = std::sqrt(outgoingSquared) - ratio * incoming;
    photon.vx = ratio * photon.vx + push * normal.X;
    photon.vy = ratio * photon.vy + push * normal.Y;
    return Refraction::Bent;
}

bool Reflect(Simulation& sim, Particle& part, MapEntry obstacle) {
    const int type = part.type;
    part.flags |= FLAG_STAGNANT;
    if (type == PT_NEUT && rng::Below(1000) < 100)
        return false;
    // Comes before the colour mask, so the pipe takes the particle with its colours whole. The
    // caller then removes the original.
    if (Particle& pipe = sim.parts[obstacle.Index()];
        IsOneOf(obstacle.Type(), PT_PIPE, PT_PPIP) && Element_PIPE::IsEmpty(pipe)) {
        Element_PIPE::Load(pipe, part);
        return false;
    }
    part.ctype &= ReflectedBy(obstacle.Type());

    // Every cell that blocks this type belongs to the body, whatever its element, so adjoining
    // materials reflect as one surface.
    const Surface body(
        [&](int x, int y) { return sim.ClassifyMoveChecked(type, x, y) == Move::Blocked; });
    const auto cell = body.FindAhead(part);
    if (cell && type == PT_PHOT)
        sim.SparkJunction(cell->X, cell->Y);
    const auto normal = cell ? body.NormalAt(*cell, part) : std::nullopt;
    // A neutron without a normal survives with its velocity unchanged.
    if (!normal)
        return type == PT_NEUT;
    Mirror(part, *normal);
    // A photon whose colours were all masked away is absorbed, but only after its velocity and the
    // junction have been dealt with.
    return type != PT_PHOT || (part.ctype & FullSpectrum);
}
