#include "util/Random.h"

void rng::Seed(unsigned seed) {
    using detail::State;
    constexpr std::int64_t Multiplier = 16807;
    constexpr std::int64_t Modulus = 2147483647;
    constexpr unsigned WarmUpDraws = 10 * State::LongLag;

    // The history starts as a run of a multiplicative generator, entered at the short lag.
    State& state = detail::state;
    std::int64_t word = static_cast<std::int32_t>(seed ? seed : 1);
    for (unsigned i = 0; i < State::LongLag; ++i) {
        const unsigned place = (i + State::LongLag - State::ShortLag) % State::LongLag;
        state.history[place] = static_cast<std::uint32_t>(word);
        word = (word * Multiplier % Modulus + Modulus) % Modulus;
    }
    state.position = State::LongLag;
    state.isSeeded = true;
    for (unsigned i = 0; i < WarmUpDraws; ++i)
        state.Advance();
}
