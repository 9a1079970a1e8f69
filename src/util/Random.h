// The program's one source of chance: for the same seed, exactly the sequence of rand(), but with
// a state for each thread and so without its lock.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace rng {

inline constexpr int Max = RAND_MAX;

namespace detail {
struct State {
    random_data generator;
    alignas(std::int32_t) char table[128]; // the size that rand() uses
};
inline constinit thread_local State state{};
} // namespace detail

/// Restarts the calling thread's sequence. A thread that never calls this has the seed 1.
inline void Seed(unsigned seed) {
    auto& [generator, table] = detail::state;
    generator = {};
    initstate_r(seed, table, sizeof table, &generator);
}

/// One draw, 0..Max.
inline int Next() {
    if (!detail::state.generator.state) [[unlikely]]
        Seed(1);
    std::int32_t value;
    random_r(&detail::state.generator, &value);
    return value;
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
