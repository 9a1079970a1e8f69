// Builds save files byte by byte. It shares no code with the program's own writer and readers, so
// that a mistake there cannot hide behind the same mistake here.
#pragma once

#include "util/Bzip2.h"

#include <initializer_list>

namespace savebytes {

inline Bytes Join(std::initializer_list<Bytes> pieces) {
    Bytes joined;
    for (const Bytes& piece : pieces)
        joined.insert(joined.end(), piece.begin(), piece.end());
    return joined;
}

inline Bytes Letters(std::string_view text) {
    return {text.begin(), text.end()};
}

inline Bytes Little32(std::uint32_t value) {
    Bytes bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(value >> shift);
    return bytes;
}

// BSON.

inline Bytes Entry(std::uint8_t type, std::string_view key, const Bytes& value) {
    return Join({{type}, Letters(key), {0}, value});
}

inline Bytes Document(const Bytes& entries) {
    return Join({Little32(entries.size() + 5), entries, {0}});
}

inline Bytes Text(std::string_view key, std::string_view text) {
    return Entry(0x02, key, Join({Little32(text.size() + 1), Letters(text), {0}}));
}

inline Bytes Object(std::string_view key, std::initializer_list<Bytes> entries) {
    return Entry(0x03, key, Document(Join(entries)));
}

inline Bytes Array(std::string_view key, std::initializer_list<Bytes> entries) {
    return Entry(0x04, key, Document(Join(entries)));
}

inline Bytes Binary(std::string_view key, const Bytes& data, std::uint8_t subtype = 0x80) {
    return Entry(0x05, key, Join({Little32(data.size()), {subtype}, data}));
}

inline Bytes Bool(std::string_view key, bool value) {
    return Entry(0x08, key, {value});
}

inline Bytes Int(std::string_view key, int value) {
    return Entry(0x10, key, Little32(value));
}

// Saves.

struct Header {
    std::string_view magic = "OMS";
    std::uint8_t flags = '1';
    std::uint8_t version = 88;
    std::uint8_t cellSize = 4;
    std::uint8_t width = 1;
    std::uint8_t height = 1;
};

inline Bytes File(const Header& header, ByteView body) {
    return Join({Letters(header.magic),
                 {header.flags, header.version, header.cellSize, header.width, header.height},
                 Little32(body.size()),
                 Bzip2Compress(body).data});
}

/// The counts of a save of `blocks` blocks, with one particle for each mention of a cell's number.
inline Bytes Positions(std::initializer_list<int> cells, int blocks = 1) {
    Bytes counts(blocks * 16 * 3);
    for (const int cell : cells)
        counts.at(cell * 3 + 2)++;
    return Binary("partsPos", counts);
}

inline Bytes SignEntry(std::string_view text, int x, int y, int justification) {
    return Object("sign", {Text("text", text), Int("justification", justification), Int("x", x),
                           Int("y", y)});
}

/// The types section of a legacy save of one block, whose first cells hold `types`.
inline Bytes LegacyCells(Bytes types) {
    types.resize(16);
    return types;
}

} // namespace savebytes
