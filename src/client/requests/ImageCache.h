#pragma once

#include "graphics/ImageBuffer.h"

#include <deque>
#include <string>

/// The pictures downloaded last, at their own size. It belongs to the broker's worker.
class ImageCache {
public:
    static constexpr std::size_t Capacity = 256;

    const ImageBuffer* Find(const std::string& url) const {
        for (const Entry& entry : entries)
            if (entry.url == url)
                return &entry.image;
        return nullptr;
    }

    /// Drops the oldest picture when there is no room.
    const ImageBuffer& Add(std::string url, ImageBuffer image) {
        if (entries.size() == Capacity)
            entries.pop_front();
        entries.push_back({std::move(url), std::move(image)});
        return entries.back().image;
    }

private:
    struct Entry {
        std::string url;
        ImageBuffer image;
    };

    std::deque<Entry> entries;
};
