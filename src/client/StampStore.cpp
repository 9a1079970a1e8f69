#include "client/StampStore.h"

#include "util/Files.h"
#include "util/Text.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <tuple>

namespace {

constexpr const char* Folder = "stamps";
constexpr const char* IndexPath = "stamps/stamps.def";
constexpr const char* Extension = ".stm";

/// An id is the second of its making in eight hexadecimal digits, then a counter in two.
constexpr int CounterBits = 8;

std::string PathOf(const std::string& id) {
    return std::string(Folder) + '/' + id + Extension;
}

} // namespace

StampStore::StampStore() {
    const Bytes index = ReadWholeFile(IndexPath).value_or(Bytes());
    for (std::size_t start = 0; start < index.size() && index[start] != 0; start += IdLength) {
        const std::string_view record = AsText(index).substr(start, IdLength);
        ids.emplace_back(record.substr(0, record.find('\0')));
    }
}

std::string StampStore::Store(ByteView save, std::time_t now) {
    const std::lock_guard lock(mutex);
    std::string id = NextFreeId(now);
    MakeFolder(Folder);
    if (save.empty() || !WriteFileSafely(PathOf(id), save))
        return {};
    PutFirst(id);
    return id;
}

std::optional<Bytes> StampStore::Read(const std::string& id) {
    auto stamp = ReadWholeFile(PathOf(id));
    return stamp ? std::move(stamp) : ReadWholeFile(id);
}

void StampStore::Erase(const std::string& id) {
    const std::lock_guard lock(mutex);
    if (const auto entry = std::ranges::find(ids, id); entry != ids.end()) {
        std::remove(PathOf(id).c_str());
        ids.erase(entry);
    }
    WriteIndex();
}

void StampStore::BringToFront(const std::string& id) {
    const std::lock_guard lock(mutex);
    // In the index an empty id would end the list.
    if (!id.empty())
        PutFirst(id);
}

void StampStore::Reindex() {
    const std::lock_guard lock(mutex);
    const auto names = ListFolder(Folder);
    if (!names)
        return;
    ids.clear();
    for (const std::string& name : *names)
        if (name.size() == IdLength + std::string_view(Extension).size() &&
            name.find(Extension) != std::string::npos)
            ids.push_back(name.substr(0, IdLength));
    std::reverse(ids.begin(), ids.end());
    WriteIndex();
}

std::vector<std::string> StampStore::Page(int start, int count) const {
    const std::lock_guard lock(mutex);
    const int total = static_cast<int>(ids.size());
    const int first = std::clamp(start, 0, total);
    return {ids.begin() + first, ids.begin() + first + std::clamp(count, 0, total - first)};
}

int StampStore::Count() const {
    const std::lock_guard lock(mutex);
    return static_cast<int>(ids.size());
}

/// A counter that runs over carries into the second, so an id never grows longer.
std::string StampStore::NextFreeId(std::time_t now) {
    lastNumber = now == lastSecond ? lastNumber + 1 : std::uint64_t(now) << CounterBits;
    lastSecond = now;
    for (;; ++lastNumber)
        if (std::string id = Format("%010" PRIx64, lastNumber); !PathExists(PathOf(id)))
            return id;
}

void StampStore::PutFirst(const std::string& id) {
    if (const auto entry = std::ranges::find(ids, id); entry != ids.end())
        ids.erase(entry);
    ids.insert(ids.begin(), id);
    WriteIndex();
}

void StampStore::WriteIndex() const {
    std::string index;
    for (std::string record : ids) {
        record.resize(IdLength, '\0');
        index += record;
    }
    index += '\0';
    MakeFolder(Folder);
    // The stamps themselves are safe, and Reindex finds them again.
    std::ignore = WriteFileSafely(IndexPath, AsBytes(index));
}
