// The program's one source of chance: for the same seed, exactly the sequence of rand(), but with
// a state for each thread and so without its lock.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace rng {

inline constexpr int Max = RAND_MAX;

namespace detail {

/// An additive generator: each number is the sum of those 31 and 3 draws before it. The step is
/// inline because the particle pass draws several times for every particle.
struct State {
    static constexpr unsigned LongLag = 31;
    static constexpr unsigned ShortLag = 3;

    std::uint32_t history[LongLag + 1]; ///< a ring
    unsigned position;
    bool isSeeded;

    std::uint32_t Advance() {
        constexpr unsigned Size = LongLag + 1;
        const unsigned now = position++;
        return history[now % Size] =
                   history[(now - LongLag) % Size] + history[(now - ShortLag) % Size];
    }
};
inline constinit thread_local State state{};

} // namespace detail

/// Restarts the calling thread's sequence. A thread that never calls this has the seed 1.
void Seed(unsigned seed);

/// One draw, 0..Max.
inline int Next() {
    if (!detail::state.isSeeded) [[unlikely]]
        Seed(1);
    return static_cast<int>(detail::state.Advance() >> 1);
}

/// One draw, 0..count - 1.
inline int Below(int count) {
    return Next() % count;
}

/// One draw, low..high inclusive.
inline int Between(int low, int high) {
    return low + Below(high - low + 1);
}

/// One draw; true once in `count` times.
inline bool OneIn(int count) {
    return Below(count) == 0;
}

} // namespace rng
