/*
 * Compresses and decompresses whole buffers with libbz2. Both functions open a Stream and hand it
 * to Pump, which runs until the stream ends, an error occurs or the output is full at its limit.
 * Errors come back as libbz2 codes, without data.
 */
#include "util/Bzip2.h"

#include <algorithm>
#include <bzlib.h>

namespace {

/// Takes an opened stream through `input`. The output grows as it fills, up to `limit` bytes.
Bzip2Result Pump(bz_stream& stream, ByteView input, std::size_t limit, int (*advance)(bz_stream*)) {
    constexpr std::size_t FirstRoom = 4096;
    stream.next_in = const_cast<char*>(AsText(input).data());
    stream.avail_in = static_cast<unsigned>(input.size());

    Bytes output;
    while (true) {
        const std::size_t filled = output.size();
        // Doubles from 4096 on. With a limit of 10000 the sizes are 4096, 8192 and 10000.
        output.resize(std::min(std::max(2 * filled, FirstRoom), limit));
        // Set again in each round, since resizing may move the buffer.
        stream.next_out = reinterpret_cast<char*>(output.data() + filled);
        stream.avail_out = static_cast<unsigned>(output.size() - filled);

        const int status = advance(&stream);
        if (status == BZ_STREAM_END)
            break;
        if (status < BZ_OK)
            return {.error = status};
        // Room is left but the stream has not ended, so the input ran out.
        if (stream.avail_out > 0)
            return {.error = BZ_UNEXPECTED_EOF};
        if (output.size() == limit)
            return {.error = BZ_OUTBUFF_FULL};
    }
    output.resize(output.size() - stream.avail_out);
    return {.data = std::move(output)};
}

/// Frees the library's working memory, whichever way the scope is left.
template <int (*End)(bz_stream*)>
struct Stream : bz_stream {
    // Zeroed members select the library's own allocator, and the null state lets End return at
    // once after a failed opening.
    Stream() : bz_stream{} {}
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() { End(this); }
};

} // namespace

Bzip2Result Bzip2Compress(ByteView plain) {
    constexpr int LargestBlocks = 9;
    Stream<BZ2_bzCompressEnd> stream;
    if (const int error = BZ2_bzCompressInit(&stream, LargestBlocks, 0, 0))
        return {.error = error};
    return Pump(stream, plain, SIZE_MAX,
                [](bz_stream* open) { return BZ2_bzCompress(open, BZ_FINISH); });
}

Bzip2Result Bzip2Decompress(ByteView packed, std::size_t limit) {
    Stream<BZ2_bzDecompressEnd> stream;
    if (const int error = BZ2_bzDecompressInit(&stream, 0, 0))
        return {.error = error};
    return Pump(stream, packed, limit, BZ2_bzDecompress);
}
