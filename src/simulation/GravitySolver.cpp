#include "simulation/GravitySolver.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

/// The pull of a unit mass at a distance of one block.
constexpr double GravitationalConstant = 0.6673;

// Twice the grid each way, so that the circular convolution never wraps a mass around an edge.
constexpr int Columns = 2 * BlocksWide;
constexpr int Rows = 2 * BlocksHigh;
constexpr int Frequencies = Rows * (Columns / 2 + 1);

constexpr int SimdAlignment = 64;

struct alignas(SimdAlignment) Plane {
    float values[Rows][Columns];
};

struct alignas(SimdAlignment) Spectrum {
    fftwf_complex values[Frequencies];
};

/// A transform between two buffers. Making one overwrites both.
class Plan {
public:
    Plan(Plane& from, Spectrum& to) {
        const std::lock_guard lock(plannerMutex);
        plan = fftwf_plan_dft_r2c_2d(Rows, Columns, from.values[0], to.values, FFTW_MEASURE);
    }
    Plan(Spectrum& from, Plane& to) {
        const std::lock_guard lock(plannerMutex);
        plan = fftwf_plan_dft_c2r_2d(Rows, Columns, from.values, to.values[0], FFTW_MEASURE);
    }
    ~Plan() {
        const std::lock_guard lock(plannerMutex);
        fftwf_destroy_plan(plan);
    }
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;

    void Execute() const { fftwf_execute(plan); }

private:
    /// Of all that FFTW offers, only executing is safe on several threads.
    static inline std::mutex plannerMutex;

    fftwf_plan plan;
};

} // namespace

struct GravitySolver::Transforms {
    Plane input;
    Spectrum inputSpectrum;
    Spectrum kernelXSpectrum;
    Spectrum kernelYSpectrum;
    Spectrum outputSpectrum;
    Plane output;
    Plan forward{input, inputSpectrum};
    Plan inverse{outputSpectrum, output};

    /// The pull along the unit vector (axisX, axisY) of a mass in the middle of the plane.
    void MakeKernel(Spectrum& kernel, int axisX, int axisY) {
        // A transform and its inverse together multiply by the number of points.
        constexpr double Scale = GravitationalConstant / (Rows * Columns);
        for (int row = 0; row < Rows; ++row)
            for (int column = 0; column < Columns; ++column) {
                const int dx = column - BlocksWide;
                const int dy = row - BlocksHigh;
                const double squared = dx * dx + dy * dy;
                const double along = dx * axisX + dy * axisY;
                input.values[row][column] =
                    squared > 0 ? -Scale * along / (squared * std::sqrt(squared)) : 0.0;
            }
        forward.Execute();
        kernel = inputSpectrum;
    }

    /// The masses go into the lower right quarter, so that their field comes out in the upper left.
    void TransformMass(const BlockGrid<float>& mass) {
        for (int y = 0; y < BlocksHigh; ++y)
            std::ranges::copy(mass[y], &input.values[BlocksHigh + y][BlocksWide]);
        forward.Execute();
    }

    void Convolve(const Spectrum& kernel, BlockGrid<float>& pull) {
        for (int i = 0; i < Frequencies; ++i) {
            const fftwf_complex& a = inputSpectrum.values[i];
            const fftwf_complex& b = kernel.values[i];
            outputSpectrum.values[i][0] = a[0] * b[0] - a[1] * b[1];
            outputSpectrum.values[i][1] = a[0] * b[1] + a[1] * b[0];
        }
        inverse.Execute();
        for (int y = 0; y < BlocksHigh; ++y)
            std::copy_n(output.values[y], BlocksWide, pull[y].begin());
    }
};

GravitySolver::GravitySolver() : transforms(std::make_unique<Transforms>()) {
    transforms->MakeKernel(transforms->kernelXSpectrum, 1, 0);
    transforms->MakeKernel(transforms->kernelYSpectrum, 0, 1);
    transforms->input = {};
}

GravitySolver::~GravitySolver() = default;

void GravitySolver::Solve(const BlockGrid<float>& mass, GravityField& field) {
    transforms->TransformMass(mass);
    transforms->Convolve(transforms->kernelXSpectrum, field.x);
    transforms->Convolve(transforms->kernelYSpectrum, field.y);
    std::ranges::transform(field.x.Values(), field.y.Values(), field.magnitude.Values().begin(),
                           [](float x, float y) { return std::sqrt(x * x + y * y); });
}
