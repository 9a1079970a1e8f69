// What each fuzz target defines.
#pragma once

#include "util/Bytes.h"

/// Hands one input to the code under test. A crash, a sanitizer report, a hang or an exception that
/// escapes is a finding.
void FuzzOne(ByteView input);

/// A few small, valid inputs for the fuzzer to start from.
std::vector<Bytes> FuzzSeeds();
