// What an element's update function is given: its particle, and the walks over its surroundings.
#pragma once

#include "simulation/Simulation.h"

/// A particle met near another.
struct Neighbour : PlacedParticle {
    int type; ///< as the map had it when it was met, so always 0..255
    int dx;
    int dy;

    /// Of the 5 x 5 square.
    bool IsCorner() const { return dx * dx + dy * dy == 8; }
    /// Within the 3 x 3 square.
    bool IsAdjacent() const { return dx * dx <= 1 && dy * dy <= 1; }
};

/// Which of a cell's two particles a walk meets.
enum class Layer { Ordinary, Energy, OrdinaryFirst, EnergyFirst };

/// Whether a walk also visits the particle's own cell.
enum class Centre { Skipped, Included };

/// The cell lies in the live area, so everything up to four cells away is in the field.
///
/// Walks go column by column from the left, each from the top, and read each cell as they reach it.
struct UpdateContext : PlacedParticle {
    Simulation& sim;
    int emptyNeighbours; ///< of the eight cells around, those without an ordinary particle
    int otherNeighbours; ///< those that are empty or hold another element

    template <Layer layer = Layer::Ordinary>
    MapEntry EntryAt(int dx, int dy) const {
        constexpr bool EnergyLeads = layer == Layer::Energy || layer == Layer::EnergyFirst;
        const MapEntry entry = (EnergyLeads ? sim.energyMap : sim.pmap)[y + dy][x + dx];
        if (entry || layer == Layer::Ordinary || layer == Layer::Energy)
            return entry;
        return (EnergyLeads ? sim.pmap : sim.energyMap)[y + dy][x + dx];
    }

    template <Layer layer = Layer::Ordinary>
    std::optional<Neighbour> NeighbourAt(int dx, int dy) const {
        if (const MapEntry entry = EntryAt<layer>(dx, dy))
            return Meet(entry, dx, dy);
        return std::nullopt;
    }

    /// Calls `test(dx, dy)` for the cells of the square, empty or not, until it gives true.
    template <int Radius, Centre centre = Centre::Skipped, typename Test>
    [[gnu::always_inline]] bool AnyOffset(Test&& test) const {
        static_assert(Radius <= BlockSize, "a wider walk has to test the field's bounds");
        for (int dx = -Radius; dx <= Radius; ++dx) {
#pragma GCC unroll 3
            for (int dy = -Radius; dy <= Radius; ++dy) {
                if ((dx || dy || centre == Centre::Included) && test(dx, dy))
                    return true;
            }
        }
        return false;
    }

    template <int Radius, Centre centre = Centre::Skipped, typename Visit>
    [[gnu::always_inline]] void ForEachOffset(Visit&& visit) const {
        AnyOffset<Radius, centre>([&](int dx, int dy) {
            visit(dx, dy);
            return false;
        });
    }

    /// Calls `test(Neighbour)` for the particles of the square until it gives true.
    template <int Radius, Layer layer = Layer::Ordinary, Centre centre = Centre::Skipped,
              typename Test>
    [[gnu::always_inline]] bool AnyNeighbour(Test&& test) const {
        return AnyOffset<Radius, centre>([&](int dx, int dy) {
            const MapEntry entry = EntryAt<layer>(dx, dy);
            return entry && test(Meet(entry, dx, dy));
        });
    }

    template <int Radius, Layer layer = Layer::Ordinary, Centre centre = Centre::Skipped,
              typename Visit>
    [[gnu::always_inline]] void ForEachNeighbour(Visit&& visit) const {
        AnyNeighbour<Radius, layer, centre>([&](Neighbour other) {
            visit(other);
            return false;
        });
    }

    /// Of the particle's block.
    float& Pressure() const {
        return sim.PressureAt(x, y);
    }

    bool IsInsulatedFrom(const PlacedParticle& other) const {
        return sim.TypeMidway(index, other.index, PT_INSL) == PT_INSL;
    }

    /// Changes the type alone. Write further fields only when it gives true: the particle lives.
    bool Become(int type) const {
        return sim.PartChangeType(*this, type);
    }

    /// Gives 1, for the update function to return.
    int Die() const {
        sim.PartKill(index);
        return 1;
    }

    /// A new particle at an offset, where its element could move to; null when none was made.
    Particle* CreateAt(int dx, int dy, int type) const {
        const int made = sim.PartCreate(CREATE_CHECKED, x + dx, y + dy, type);
        return made < 0 ? nullptr : &sim.parts[made];
    }

    /// Makes a particle, this or another, anew as `type` in its own slot; false when refused.
    bool Replace(const PlacedParticle& placed, int type) const {
        return sim.PartCreate(placed.index, placed.x, placed.y, type) >= 0;
    }

private:
    Neighbour Meet(MapEntry entry, int dx, int dy) const {
        return {{sim.parts[entry.Index()], entry.Index(), x + dx, y + dy}, entry.Type(), dx, dy};
    }
};
