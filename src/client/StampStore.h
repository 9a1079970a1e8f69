#pragma once

#include "util/Bytes.h"

#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

/// The stamps in the folder "stamps", newest first. Every change of the order goes to the folder's
/// index at once. Any thread may use it.
class StampStore {
public:
    static constexpr std::size_t IdLength = 10;

    /// Reads the index.
    StampStore();

    /// The new stamp's id, or the empty text when it could not be written.
    std::string Store(ByteView save, std::time_t now);
    /// Where there is no such stamp, `id` is tried as a path.
    static std::optional<Bytes> Read(const std::string& id);
    void Erase(const std::string& id);
    /// An id that is not listed yet is added.
    void BringToFront(const std::string& id);
    /// Lists what the folder really holds.
    void Reindex();

    std::vector<std::string> Page(int start, int count) const;
    int Count() const;

private:
    std::string NextFreeId(std::time_t now);
    void PutFirst(const std::string& id);
    void WriteIndex() const;

    mutable std::mutex mutex;
    std::vector<std::string> ids;
    std::time_t lastSecond = 0;
    std::uint64_t lastNumber = 0;
};
