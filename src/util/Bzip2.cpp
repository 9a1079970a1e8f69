#include "util/Bzip2.h"

#include <bzlib.h>

namespace {

/// Calls `codec` as the library wants it: with mutable pointers that are never null.
template <typename Codec>
Bzip2Result Run(ByteView input, std::size_t room, Codec codec) {
    char nothing = 0;
    Bytes output(room);
    auto length = static_cast<unsigned>(room);
    char* from = input.empty() ? &nothing : const_cast<char*>(AsText(input).data());
    char* to = output.empty() ? &nothing : reinterpret_cast<char*>(output.data());
    if (const int error = codec(to, &length, from, static_cast<unsigned>(input.size())))
        return {.error = error};
    output.resize(length);
    output.shrink_to_fit();
    return {.data = std::move(output)};
}

} // namespace

Bzip2Result Bzip2Compress(ByteView plain) {
    constexpr int LargestBlocks = 9;
    const std::size_t worstCase = plain.size() + plain.size() / 100 + 600;
    return Run(plain, worstCase, [](char* to, unsigned* length, char* from, unsigned size) {
        return BZ2_bzBuffToBuffCompress(to, length, from, size, LargestBlocks, 0, 0);
    });
}

Bzip2Result Bzip2Decompress(ByteView packed, std::size_t limit) {
    return Run(packed, limit, [](char* to, unsigned* length, char* from, unsigned size) {
        return BZ2_bzBuffToBuffDecompress(to, length, from, size, 0, 0);
    });
}
