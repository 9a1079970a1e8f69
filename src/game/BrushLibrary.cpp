/*
 * Builds the list of brushes, the built-in shapes first and then the bitmaps read from files. A
 * file that cannot be used is reported and left out, and the rest still load.
 */
#include "game/BrushLibrary.h"

#include "client/Client.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr ui::Point InitialRadius{4, 4};

// Returns null, so that `ReadBrush` can report and give up in one statement.
std::unique_ptr<Brush> Skip(const std::string& path, const char* reason) {
    std::printf("Brushes: Skipping %s. %s\n", path.c_str(), reason);
    return nullptr;
}

/// The file is a square of bytes, without a header.
std::unique_ptr<Brush> ReadBrush(const std::string& path) {
    const Bytes picture = Client::LoadFile(path);
    if (picture.empty())
        return Skip(path, "Could not open");
    // Rounds down, so the check below catches sizes that are not squares: 256 bytes give 16, but
    // 10 give 3, and 9 is not 10.
    const auto side = static_cast<std::size_t>(std::sqrt(picture.size()));
    if (side * side != picture.size())
        return Skip(path, "Invalid bitmap size");
    return std::make_unique<BitmapBrush>(picture, static_cast<int>(side));
}

} // namespace

std::vector<std::unique_ptr<Brush>> LoadBrushes() {
    std::vector<std::unique_ptr<Brush>> brushes;
    brushes.push_back(std::make_unique<EllipseBrush>(InitialRadius));
    brushes.push_back(std::make_unique<Brush>(InitialRadius));
    brushes.push_back(std::make_unique<TriangleBrush>(InitialRadius));
    for (const std::string& path : Client::FindFilesByExtension("Brushes", "", ".mlb"))
        if (std::unique_ptr<Brush> brush = ReadBrush(path))
            brushes.push_back(std::move(brush));
    return brushes;
}
