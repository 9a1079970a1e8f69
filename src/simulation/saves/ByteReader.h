#pragma once

#include "simulation/saves/ParseException.h"
#include "util/Bytes.h"

/// Reads untrusted bytes from front to back, and throws `ParseException` in place of reading past
/// their end.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : rest(bytes) {}

    /// What the exception says from here on.
    void SetShortageMessage(std::string message) { shortage = std::move(message); }

    std::size_t Remaining() const { return rest.size(); }

    ByteView Take(std::size_t count) {
        if (count > rest.size())
            throw ParseException(ParseException::Code::Corrupt, shortage);
        const ByteView taken = rest.first(count);
        rest = rest.subspan(count);
        return taken;
    }

    std::uint8_t Byte() { return Take(1)[0]; }

    /// An unsigned number of up to four bytes.
    std::uint32_t BigEndian(int size) {
        std::uint32_t value = 0;
        for (const std::uint8_t byte : Take(size))
            value = value << 8 | byte;
        return value;
    }

    std::uint32_t LittleEndian(int size) {
        std::uint32_t value = 0;
        for (int i = 0; i < size; i++)
            value |= std::uint32_t(Byte()) << 8 * i;
        return value;
    }

private:
    ByteView rest;
    std::string shortage = CorruptSaveMessage;
};
