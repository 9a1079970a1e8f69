#pragma once

#include "simulation/Grid.h"

#include <memory>

/// The pull of all masses on each block.
struct GravityField {
    BlockGrid<float> x;
    BlockGrid<float> y;
    BlockGrid<float> magnitude;
};

/// Sums the pull of every block on every other, as a convolution by Fourier transforms. The first
/// solver of a process is slow to make, because FFTW times its alternatives.
class GravitySolver {
public:
    GravitySolver();
    ~GravitySolver();

    void Solve(const BlockGrid<float>& mass, GravityField& field);

private:
    struct Transforms;
    std::unique_ptr<Transforms> transforms;
};
