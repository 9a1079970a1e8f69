// The first byte of an input chooses the variant.
#include "fuzz/SaveFuzzing.h"

using namespace savebytes;

void FuzzOne(ByteView input) {
    if (!input.empty())
        FuzzSave(input[0] & 1 ? "fuC" : "MSv", input.subspan(1));
}

std::vector<Bytes> FuzzSeeds() {
    constexpr std::uint8_t Fan = 4;
    // Between them, the elements that have a section or a conversion of their own.
    const Bytes casts[] = {{PT_CLNE, PT_PBCN, PT_LCRY, PT_LIFE},
                           {PT_TRON, PT_PUMP, PT_SPNG, PT_PHOT},
                           {PT_DUST, PT_FIRW, PT_BOMB, PT_EMBR},
                           {PT_COAL, PT_BIZR, PT_BRAY, PT_SPRK}};
    // From the particles' velocities on, a run of ones suits every version; its end reads as a
    // sign.
    const Bytes ones(64, 1);

    std::vector<Bytes> seeds;
    for (const std::uint8_t version : {30, 41, 44, 51, 60, 77, 88}) {
        const std::uint8_t variant = version % 2;
        for (const Bytes& cast : casts)
            seeds.push_back(
                Join({{variant, 0, version, 1, 1}, {Fan, 200, 50}, LegacyCells(cast), ones}));
    }
    return seeds;
}
