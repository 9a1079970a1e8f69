// The first byte of an input chooses the variant.
#include "fuzz/SaveFuzzing.h"

using namespace savebytes;

void FuzzOne(ByteView input) {
    if (!input.empty())
        FuzzSave(input[0] & 1 ? "fuC" : "MSv", input.subspan(1));
}

std::vector<Bytes> FuzzSeeds() {
    constexpr std::uint8_t Fan = 4;
    std::vector<Bytes> seeds;
    // From the particles' velocities on, a run of ones suits every version; its end reads as a
    // sign.
    for (const std::uint8_t version : {30, 41, 44, 51, 60, 88}) {
        seeds.push_back(Join({{version, 0, version, 1, 1},
                              {Fan, 200, 50},
                              LegacyCells({PT_CLNE, PT_PBCN, PT_LCRY, PT_LIFE}),
                              Bytes(64, 1)}));
    }
    return seeds;
}
