#include "client/http/Md5.h"

#include "util/Text.h"

#include <array>
#include <bit>
#include <cstdint>

namespace {

using Word = std::uint32_t;
using Md5State = std::array<Word, 4>;

constexpr std::size_t BlockBytes = 64;
constexpr std::size_t LengthBytes = 8;

/// The whole part of 2^32 |sin(step + 1)|.
constexpr std::array<Word, 64> Sines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

/// Sixteen steps that share a mixing function and walk the block's words at one stride.
struct Round {
    Word (*mix)(Word b, Word c, Word d);
    int firstWord;
    int stride;
    std::array<int, 4> rotations;
};

constexpr std::array<Round, 4> Rounds = {{
    {[](Word b, Word c, Word d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](Word b, Word c, Word d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](Word b, Word c, Word d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](Word b, Word c, Word d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
}};

void Md5Block(Md5State& state, std::string_view block) {
    std::array<Word, 16> words{};
    for (std::size_t i = 0; i < BlockBytes; ++i)
        words[i / 4] |= Word{static_cast<std::uint8_t>(block[i])} << (i % 4 * 8);

    auto [a, b, c, d] = state;
    for (int step = 0; step < 64; ++step) {
        const Round& round = Rounds[step / 16];
        const Word word = words[(round.firstWord + round.stride * step) % 16];
        const Word sum = a + round.mix(b, c, d) + word + Sines[step];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, round.rotations[step % 4]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

std::string PaddedToBlocks(std::string_view message) {
    std::string padded(message);
    padded += '\x80';
    while ((padded.size() + LengthBytes) % BlockBytes != 0)
        padded += '\0';
    const std::uint64_t bits = std::uint64_t{message.size()} * 8;
    for (std::size_t i = 0; i < LengthBytes; ++i)
        padded += static_cast<char>(bits >> (i * 8));
    return padded;
}

} // namespace

std::string Md5Hex(std::string_view message) {
    const std::string padded = PaddedToBlocks(message);
    Md5State state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (std::size_t start = 0; start < padded.size(); start += BlockBytes)
        Md5Block(state, std::string_view(padded).substr(start, BlockBytes));

    std::string digits;
    for (const Word word : state)
        for (int shift = 0; shift < 32; shift += 8)
            digits += Format("%02x", word >> shift & 0xFF);
    return digits;
}
