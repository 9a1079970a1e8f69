#pragma once

#include <cstdint>

class Canvas;
class Simulation;

/// Stands for the live particles with their slots, the walls and the air. Two runs with the same
/// hash behaved alike.
std::uint64_t StateHash(const Simulation& sim);

std::uint64_t FrameHash(const Canvas& frame);
