// From an image to instructions that can be run without further checks on their operands.
#include "behaviour/VirtualMachine.h"
#include "simulation/FieldDescriptor.h"
#include "simulation/Simulation.h"

#include <ostream>

namespace pim {

namespace {

void Require(bool condition) {
    if (!condition)
        throw InvalidProgramException();
}

// Views into the image, not copies: what Bind writes into the code changes the image itself, which
// must outlive them.
struct Sections {
    std::span<std::uint8_t> macros;
    std::span<std::uint8_t> properties;
    std::span<std::uint8_t> code;
};

Sections Split(Bytes& image) {
    Require(image.size() >= HeaderSize && AsText(image).starts_with(ImageMagic));
    auto rest = std::span(image).subspan(HeaderSize);
    // Cuts the next section off the front of what remains, so the calls must come in section
    // order, and the braces below evaluate them left to right. With sizes 9, 0 and 20 the code is
    // bytes 25 to 44 of the image.
    const auto take = [&](std::size_t section) {
        const std::size_t size = ReadWord(image, ImageMagic.size() + section * WordSize);
        Require(size <= rest.size());
        const auto taken = rest.first(size);
        rest = rest.subspan(size);
        return taken;
    };
    return {take(0), take(1), take(2)};
}

/// Fills the hole of each entry of a table with `resolve(name)`.
template <typename Resolve>
void Bind(ByteView table, std::span<std::uint8_t> code, std::string_view kind, std::ostream& trace,
          Resolve resolve) {
    constexpr std::size_t NameStart = WordSize + 1;
    // Each entry uses up at least five bytes, so the loop ends. A remainder shorter than that is
    // ignored.
    while (table.size() >= NameStart) {
        const std::size_t hole = ReadWord(table, 0);
        const std::size_t length = table[WordSize];
        Require(NameStart + length <= table.size());
        const std::string name(AsText(table.subspan(NameStart, length)));
        const std::size_t value = resolve(name);
        // The size is tested first, as the subtraction would wrap for code under four bytes. In
        // ten bytes of code the last position allowed is 6.
        Require(code.size() >= WordSize && hole <= code.size() - WordSize);
        trace << kind << " insertion [" << name << "] at " << hole << " with " << value << '\n';
        WriteWord(code, hole, value);
        table = table.subspan(NameStart + length);
    }
}

std::size_t ResolveElement(const Simulation& sim, const std::string& identifier) {
    // Runs from the highest id down, so of two enabled elements with one identifier the later
    // wins. The test comes before the decrement, which lets an unsigned id reach 0.
    for (std::size_t id = sim.elements.size(); id-- > 0;) {
        if (sim.elements[id].Enabled && sim.elements[id].Identifier == identifier)
            return id;
    }
    throw UnresolvedValueException(identifier);
}

std::size_t ResolveProperty(const std::string& name, std::ostream& trace) {
    for (const FieldDescriptor& field : Particle::DescribeFields()) {
        trace << field.offset << '\n';
        if (field.name == name)
            return field.offset;
    }
    throw UnresolvedValueException(name);
}

bool IsValidOperand(Opcode opcode, std::uint32_t operand) {
    // A variable's offset must be a whole number of words within the machine's limit: 8 means
    // variable 2, while 6 is refused. A field needs all four bytes that are read or written to lie
    // inside the particle.
    switch (opcode) {
    case Opcode::Load:
    case Opcode::Store:
        return operand % WordSize == 0 && operand / WordSize < VirtualMachine::MaxVariables;
    case Opcode::LoadProperty:
    case Opcode::StoreProperty: return operand <= sizeof(Particle) - WordSize;
    default: return true;
    }
}

} // namespace

void VirtualMachine::LoadProgram(Bytes image, std::ostream& trace) {
    // Names are bound before decoding, since Decode copies the operands and checks them as they
    // then stand. A throw from any of these steps leaves the earlier instructions in place.
    const Sections sections = Split(image);
    Bind(sections.macros, sections.code, "Macro", trace,
         [&](const std::string& name) { return ResolveElement(sim, name); });
    Bind(sections.properties, sections.code, "Property", trace,
         [&](const std::string& name) { return ResolveProperty(name, trace); });
    instructions = Decode(sections.code, trace);
    trace.flush();
}

std::vector<VirtualMachine::Instruction> VirtualMachine::Decode(ByteView code,
                                                                std::ostream& trace) {
    std::vector<Instruction> decoded;
    // An unknown opcode is as wide as the one before it, and an operand that is cut off by the end
    // of the code repeats the one before it.
    bool hasOperand = false;
    std::int32_t operand = 0;
    // Each round yields one instruction, so an index in the result is the instruction number that
    // jumps use. Where an operand is cut off, the position stays just behind the opcode, and the
    // leftover bytes are read as opcodes in turn.
    for (std::size_t position = 0; position < code.size();) {
        const std::uint8_t byte = code[position++];
        if (byte < Opcodes.size())
            hasOperand = Opcodes[byte].hasOperand;
        if (!hasOperand) {
            operand = 0;
        } else if (code.size() - position >= WordSize) {
            operand = static_cast<std::int32_t>(ReadWord(code, position));
            position += WordSize;
            trace << "Got integer " << operand << '\n';
        }
        Require(IsValidOperand(Opcode(byte), operand));
        decoded.push_back({Opcode(byte), operand});
    }
    return decoded;
}

} // namespace pim
