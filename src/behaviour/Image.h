// The PVM1 image, in which a compiled program travels from the generator to the machine.
//
//   "PVM1", the sizes in bytes of the three sections, the macro table, the property table, the code
//
// Integers are 32-bit and little-endian. A table entry is the position in the code of an operand
// that the loader is to fill in, a length byte, and the name of an element or of a particle field.
// An instruction is an opcode byte, followed by an integer if the opcode has an operand.
#pragma once

#include "util/Bytes.h"

#include <array>

namespace pim {

inline constexpr std::string_view ImageMagic = "PVM1";
inline constexpr std::size_t WordSize = 4;
inline constexpr std::size_t HeaderSize = ImageMagic.size() + 3 * WordSize;
inline constexpr std::size_t MaxNameLength = 255;

/// Stack pictures run from the deepest value to the top, before and after the dashes.
enum class Opcode : std::uint8_t {
    Load,             ///< -- v; the operand is a variable's offset
    Store,            ///< v --
    Constant,         ///< -- operand
    Increment,        ///< v -- v+operand
    Discard,          ///< v --
    Duplicate,        ///< v -- v v
    Add,              ///< a b -- a+b
    Subtract,         ///< a b -- a-b
    Multiply,         ///< a b -- a*b
    Divide,           ///< a b -- a/b
    Modulus,          ///< a b -- a%b
    Negate,           ///< a -- -a
    Create,           ///< slot x y type -- index
    Transform,        ///< a b -- -1
    GetParticle,      ///< x y -- index
    GetPosition,      ///< index -- x y
    Kill,             ///< index -- 0
    LoadProperty,     ///< index -- v; the operand is a field's offset in `Particle`
    StoreProperty,    ///< v index --
    JumpEqual,        ///< a b --; the operand is the number of an instruction
    JumpNotEqual,     ///< a b --
    JumpGreater,      ///< a b --
    JumpGreaterEqual, ///< a b --
    JumpLess,         ///< a b --
    JumpLessEqual,    ///< a b --
    Jump,             ///< --
    Return,           ///< --; closes a scope, whose size is the operand, and transfers no control
    Enter,            ///< --; opens one
};

struct OpcodeFacts {
    std::string_view name; ///< in listings
    bool hasOperand;
};

/// By opcode.
inline constexpr auto Opcodes = std::to_array<OpcodeFacts>({
    {"load", true},     {"store", true},      {"const", true},     {"inc", true},
    {"discard", false}, {"duplicate", false}, {"add", false},      {"sub", false},
    {"mul", false},     {"div", false},       {"mod", false},      {"neg", false},
    {"create", false},  {"transform", false}, {"getpart", false},  {"getpos", false},
    {"kill", false},    {"loadprop", true},   {"storeprop", true}, {"jumpe", true},
    {"jumpne", true},   {"jumpg", true},      {"jumpge", true},    {"jumpl", true},
    {"jumple", true},   {"jump", true},       {"return", true},    {"enter", true},
});
static_assert(Opcodes.size() == std::size_t(Opcode::Enter) + 1);

/// The four bytes must be there.
inline std::uint32_t ReadWord(ByteView bytes, std::size_t position) {
    std::uint32_t word = 0;
    for (std::size_t i = WordSize; i-- > 0;)
        word = word << 8 | bytes[position + i];
    return word;
}

inline void WriteWord(std::span<std::uint8_t> bytes, std::size_t position, std::size_t word) {
    for (std::size_t i = 0; i < WordSize; ++i)
        bytes[position + i] = static_cast<std::uint8_t>(word >> 8 * i);
}

inline void AppendWord(Bytes& bytes, std::size_t word) {
    bytes.resize(bytes.size() + WordSize);
    WriteWord(bytes, bytes.size() - WordSize, word);
}

} // namespace pim
