// What each fuzz target defines.
#pragma once

#include "util/Bytes.h"

#include <initializer_list>

/// Hands one input to the code under test. A crash, a sanitizer report, a hang or an exception that
/// escapes is a finding.
void FuzzOne(ByteView input);

/// A few small, valid inputs for the fuzzer to start from.
std::vector<Bytes> FuzzSeeds();

/// Seeds that are text.
inline std::vector<Bytes> SeedsOf(std::initializer_list<std::string_view> texts) {
    std::vector<Bytes> seeds;
    seeds.reserve(texts.size());
    for (const std::string_view text : texts)
        seeds.emplace_back(text.begin(), text.end());
    return seeds;
}
