// One particle in the "parts" section of the current format: its type, a descriptor that says which
// fields follow and how wide they are, then those fields. Its position is stored elsewhere.
#pragma once

#include "simulation/Particle.h"
#include "simulation/saves/ByteReader.h"

void AppendParticleRecord(Bytes& section, const Particle& particle);
Particle ReadParticleRecord(ByteReader& section);
