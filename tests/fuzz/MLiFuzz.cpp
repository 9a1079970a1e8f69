// A picture from the save server, decoded and fitted to a thumbnail. An input is tried as a file,
// and as a width and a height followed by planes that are compressed here, since no mutation would
// get past the stream's checksum.
#include "fuzz/Fuzz.h"
#include "graphics/Graphics.h"
#include "support/SaveBytes.h"

using namespace savebytes;

namespace {

constexpr std::size_t SizeBytes = 4;

Bytes Pack(ByteView input) {
    return Join({Letters("MLi1"),
                 {input.begin(), input.begin() + SizeBytes},
                 Bzip2Compress(input.subspan(SizeBytes)).data});
}

void Show(ByteView file) {
    if (auto image = Graphics::ReadMLi(file))
        image->Resize(40, 30, true, true);
}

} // namespace

void FuzzOne(ByteView input) {
    Show(input);
    if (input.size() >= SizeBytes)
        Show(Pack(input));
}

std::vector<Bytes> FuzzSeeds() {
    const Bytes picture = Join({{12, 0, 10, 0}, Bytes(3 * 12 * 10, 0x80)});
    return {picture, Pack(picture), {2, 0, 1, 0, 10, 20, 30, 40, 50, 60}};
}
