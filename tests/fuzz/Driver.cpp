// libFuzzer's entry points, shared by all targets.
#include "fuzz/Fuzz.h"
#include "util/Files.h"
#include "util/Random.h"
#include "util/Text.h"

#include <cstdio>
#include <cstdlib>

/// Writes the target's seeds into the folder that VEXEL_FUZZ_CORPUS names, if it is set.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* corpus = std::getenv("VEXEL_FUZZ_CORPUS");
    if (!corpus)
        return 0;
    int number = 0;
    for (const Bytes& seed : FuzzSeeds()) {
        const std::string path = Format("%s/seed-%d", corpus, number++);
        if (!WriteFileSafely(path, seed)) {
            std::perror(path.c_str());
            std::abort();
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rng::Seed(1); // so that a finding repeats from its input alone
    FuzzOne({data, size});
    return 0;
}
