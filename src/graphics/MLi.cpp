// An MLi file is "MLi", one ignored byte, the width and the height (16 bits each, little-endian),
// and a bzip2 stream of three planes: red, green, blue.

#include "graphics/Graphics.h"

#include "util/Bzip2.h"

#include <cstdio>

std::optional<ImageBuffer> Graphics::ReadMLi(ByteView file) {
    constexpr std::size_t HeaderSize = 8;
    constexpr std::size_t SmallestFile = 16;
    if (file.size() < SmallestFile) {
        std::puts("Image empty");
        return std::nullopt;
    }
    if (!AsText(file).starts_with("MLi")) {
        std::puts("Image header invalid");
        return std::nullopt;
    }
    const int columns = file[4] | file[5] << 8;
    const int rows = file[6] | file[7] << 8;
    if (!ImageBuffer::CanHold(columns, rows)) {
        std::puts("Image too large");
        return std::nullopt;
    }

    const std::size_t area = std::size_t(columns) * rows;
    const auto [error, planes] = Bzip2Decompress(file.subspan(HeaderSize), 3 * area);
    if (error) {
        std::printf("Decompression failure, %d\n", error);
        return std::nullopt;
    }
    if (planes.size() != 3 * area) {
        std::printf("Result buffer size mismatch, %zu != %zu\n", planes.size(), 3 * area);
        return std::nullopt;
    }

    ImageBuffer image(columns, rows);
    for (std::size_t i = 0; i < area; ++i)
        image.Pixels()[i] = Rgba{planes[i], planes[area + i], planes[2 * area + i]}.ToPixel();
    return image;
}
