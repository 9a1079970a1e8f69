// A picture from the save server, decoded and fitted to a thumbnail.
#include "fuzz/Fuzz.h"
#include "graphics/Graphics.h"
#include "util/Bzip2.h"

void FuzzOne(ByteView input) {
    if (auto image = Graphics::ReadMLi(input))
        image->Resize(40, 30, true, true);
}

std::vector<Bytes> FuzzSeeds() {
    Bytes file = Bzip2Compress(Bytes(3 * 12 * 10, 0x80)).data;
    file.insert(file.begin(), {'M', 'L', 'i', 0, 12, 0, 10, 0});
    return {file};
}
