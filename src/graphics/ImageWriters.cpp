/*
 * Encodes a canvas in memory as PNG or binary PPM. For a PNG the rows are filtered, deflated in
 * one go and wrapped in chunks after the header chunk. Both formats take their colour bytes from
 * AppendChannels, which leaves out the pixel's top byte.
 */
#include "graphics/ImageWriters.h"

#include "graphics/Canvas.h"
#include "util/Text.h"

#define ZLIB_CONST
#include <zlib.h>

namespace {

void Append(Bytes& to, ByteView bytes) {
    to.insert(to.end(), bytes.begin(), bytes.end());
}

void AppendBigEndian(Bytes& to, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0})
        to.push_back(std::uint8_t(value >> shift));
}

/// Red, green and blue, each less that of `base`, modulo 256.
void AppendChannels(Bytes& to, Pixel pixel, Pixel base = 0) {
    // The cast keeps the low byte, so higher channels and borrows drop out: 0x10 less 0x20 is
    // stored as 0xF0.
    for (const int shift : {16, 8, 0})
        to.push_back(std::uint8_t((pixel >> shift) - (base >> shift)));
}

// The length counts the data alone, whereas the checksum covers type and data. That is why `start`
// is taken after the length is written.
void AppendChunk(Bytes& file, std::string_view type, ByteView data) {
    AppendBigEndian(file, std::uint32_t(data.size()));
    const std::size_t start = file.size();
    Append(file, AsBytes(type));
    Append(file, data);
    AppendBigEndian(file, std::uint32_t(crc32_z(0, &file[start], file.size() - start)));
}

Bytes PngHeader(const Canvas& image) {
    constexpr std::uint8_t BitDepth = 8;
    constexpr std::uint8_t TrueColour = 2;
    // The three zeros select deflate, the standard set of filters and no interlacing.
    constexpr std::uint8_t Format[] = {BitDepth, TrueColour, 0, 0, 0};
    Bytes header;
    AppendBigEndian(header, image.Width());
    AppendBigEndian(header, image.Height());
    Append(header, Format);
    return header;
}

Bytes FilteredRows(const Canvas& image) {
    constexpr std::uint8_t UpFilter = 2;
    Bytes rows;
    for (int y = 0; y < image.Height(); ++y) {
        rows.push_back(UpFilter);
        // The first row has none above it and is filtered against zero, as PNG decoders expect. A
        // row equal to the one above becomes zeros, which compress well.
        for (int x = 0; x < image.Width(); ++x)
            AppendChannels(rows, image.At(x, y), y > 0 ? image.At(x, y - 1) : 0);
    }
    return rows;
}

std::optional<Bytes> Deflate(ByteView plain) {
    // Ten bits give a window of 1 KiB. Together with the lowest memory level this saves memory at
    // the cost of a larger result.
    constexpr int WindowBits = 10;
    constexpr int MemoryLevel = 1;
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, WindowBits, MemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;

    // The bound depends on the settings above, so it is asked for after the initialisation. With
    // that much room a single call can finish, and anything but the end of the stream counts as
    // failure.
    Bytes packed(deflateBound(&stream, plain.size()));
    stream.next_in = plain.data();
    stream.avail_in = uInt(plain.size());
    stream.next_out = packed.data();
    stream.avail_out = uInt(packed.size());
    const bool finished = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    // Comes before the check so that zlib's state is freed on failure too.
    deflateEnd(&stream);
    if (!finished)
        return std::nullopt;
    // The bound is an upper limit; the unused tail must not get into the chunk.
    packed.resize(stream.total_out);
    return packed;
}

} // namespace

std::optional<Bytes> EncodePng(const Canvas& image) {
    if (image.Pixels().empty())
        return std::nullopt;
    const auto data = Deflate(FilteredRows(image));
    if (!data)
        return std::nullopt;

    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    AppendChunk(file, "IHDR", PngHeader(image));
    AppendChunk(file, "IDAT", *data);
    AppendChunk(file, "IEND", {});
    return file;
}

Bytes EncodePpm(const Canvas& image) {
    // An empty image is not refused here, unlike in EncodePng: it yields the header alone.
    const std::string header = Format("P6\n%d %d\n255\n", image.Width(), image.Height());
    Bytes file(header.begin(), header.end());
    file.reserve(file.size() + 3 * image.Pixels().size());
    for (const Pixel pixel : image.Pixels())
        AppendChannels(file, pixel);
    return file;
}
