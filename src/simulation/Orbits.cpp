// How a portal keeps its orbiting sparks in two particle fields, lowest byte first.
#include "simulation/Simulation.h"

namespace {

std::array<int, 4> Split(int word) {
    return {word & 0xFF, word >> 8 & 0xFF, word >> 16 & 0xFF, word >> 24 & 0xFF};
}

int Join(const std::array<int, 4>& bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

} // namespace

Orbits Simulation::UnpackOrbitBytes(const Particle& portal) {
    return {Split(portal.life), Split(portal.ctype)};
}

void Simulation::PackOrbitBytes(Particle& portal, const Orbits& orbits) {
    portal.life = Join(orbits.distances);
    portal.ctype = Join(orbits.angles);
}
