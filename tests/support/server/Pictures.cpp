/*
 * Makes the server's pictures: EncodeMLi packs pixels into a file, and the other functions draw
 * what goes into it.
 */
#include "support/server/Pictures.h"

#include "client/http/Md5.h"
#include "util/Bzip2.h"

#include <algorithm>

std::string EncodeMLi(const Canvas& image) {
    std::string file = "MLi1";
    // Each side takes two bytes, the low one first: 300 becomes 0x2C 0x01.
    for (const int side : {image.Width(), image.Height()})
        file += {static_cast<char>(side), static_cast<char>(side >> 8)};
    Bytes planes;
    // All the red values come first, then all the green, then all the blue.
    for (const int shift : {16, 8, 0})
        for (const Pixel pixel : image.Pixels())
            planes.push_back(static_cast<std::uint8_t>(pixel >> shift));
    return file.append(AsText(Bzip2Compress(planes).data));
}

ImageBuffer PlainThumbnail() {
    ImageBuffer image(ThumbnailWidth, ThumbnailHeight);
    std::ranges::fill(image.Pixels(), PlainThumbnailColour);
    return image;
}

ImageBuffer DrawAvatar(std::string_view userName) {
    constexpr int Squares = 5;
    constexpr int SquareSide = 8;
    const std::string hash = Md5Hex(userName);
    // The last six hex digits give the colour; the OR lifts each channel to at least 0x60, clear
    // of the dark background.
    const Rgba ink = Rgba::FromPixel(std::stoul(hash.substr(26), nullptr, 16) | 0x606060);

    ImageBuffer image(Squares * SquareSide, Squares * SquareSide);
    for (int row = 0; row < Squares; ++row) {
        for (int column = 0; column < Squares; ++column) {
            // The columns read offsets 2, 1, 0, 1, 2 of their row, which mirrors the pattern.
            const bool inked = hash[row * Squares + std::abs(column - Squares / 2)] % 2 != 0;
            image.FillRect(column * SquareSide, row * SquareSide, SquareSide, SquareSide,
                           inked ? ink : Rgba{32, 32, 40});
        }
    }
    return image;
}
