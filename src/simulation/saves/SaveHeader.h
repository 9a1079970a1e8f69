#pragma once

#include "util/Bytes.h"
#include "util/Dimensions.h"

/// The version that is written, and the newest that is read.
inline constexpr int SaveVersion = 88;

/// The twelve bytes with which a save of any format begins. One bzip2 stream follows them.
struct SaveHeader {
    static constexpr std::size_t Size = 12;

    std::string_view magic; ///< three letters
    int flags = 0;          ///< settings in the legacy formats; otherwise the magic's last letter
    int version = SaveVersion;
    int cellSize = BlockSize;
    int blockWidth = 0;
    int blockHeight = 0;
    std::uint32_t bodyLength = 0; ///< when decompressed

    /// Throws `ParseException` for a version that is too new. `magic` borrows from `file`.
    static SaveHeader Parse(ByteView file);
    Bytes Serialise() const;

    bool FitsField() const { return blockWidth <= BlocksWide && blockHeight <= BlocksHigh; }

    /// The file says how much memory its body needs. The fullest field takes a tenth of this limit.
    bool HasPlausibleLength() const { return bodyLength <= 64 << 20; }
};

inline constexpr std::string_view OmsMagic = "OMS";
inline constexpr std::string_view MsvMagic = "MSv";
inline constexpr std::string_view FucMagic = "fuC";
