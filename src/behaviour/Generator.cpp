/*
 * Builds a program's bytes one instruction at a time and writes a line for each to a listing.
 * Operands not yet known are emitted as zero and kept as holes by byte position: Finish writes
 * jump targets and frame sizes into the code, while element and property names go out in tables
 * for the loader to resolve. Labels count instructions but holes count bytes, and Emit advances
 * both together. Scopes form a stack that must hold one whenever a variable is declared or Return
 * is called, and Finish comes last because it moves the code out.
 */
#include "behaviour/Generator.h"

#include <charconv>
#include <ostream>

namespace pim::compiler {

void Generator::PushScope(const std::string& label) {
    scopes.emplace_back();
    EmitLabel(label);
}

void Generator::PushLocalScope(const std::string& label) {
    // Read before PushScope makes the new scope the last one. If the enclosing scope starts at 0
    // and holds three variables, this one starts at 12, past all of them.
    const std::size_t nextOffset = scopes.back().firstOffset + scopes.back().frameSize;
    PushScope(label);
    scopes.back().firstOffset = nextOffset;
}

void Generator::DeclareVariable(const std::string& name) {
    Scope& scope = scopes.back();
    const std::size_t offset = scope.firstOffset + scope.frameSize;
    // A name declared twice in one scope keeps its first offset, though the frame still grows by a
    // word.
    scope.offsets.try_emplace(name, offset);
    scope.frameSize += WordSize;
    listing << "#declare " << name << ' ' << offset << std::endl;
}

std::size_t Generator::OffsetOf(const std::string& variable) const {
    // Functions do not nest, so every open scope is visible.
    for (const Scope& scope : scopes) {
        if (const auto found = scope.offsets.find(variable); found != scope.offsets.end())
            return found->second;
    }
    throw VariableNotFoundException(variable);
}

void Generator::Enter() {
    Emit(Opcode::Enter, 0, "#");
    scopes.back().enterHole = valueHoles.size();
    // The body may declare more variables, so the frame size stays open until Return records it.
    valueHoles.push_back({code.size() - WordSize, 0});
}

void Generator::Return() {
    const Scope& scope = scopes.back();
    if (scope.enterHole)
        valueHoles[*scope.enterHole].filling = scope.frameSize;
    Emit(Opcode::Return, scope.frameSize, std::to_string(scope.frameSize));
    scopes.pop_back();
}

std::string Generator::UniqueLabel(std::string_view base) {
    return std::string(base) + '_' + std::to_string(labelCount++) + '_';
}

void Generator::EmitLabel(const std::string& label) {
    // This is the number of the next instruction to be emitted, not a byte position. Of two equal
    // labels the first stands.
    labels.try_emplace(label, instructionCount);
    listing << '.' << label << std::endl;
}

void Generator::Jump(const std::string& label, Opcode jump) {
    EmitHole(jump, jumpHoles, label);
}

void Generator::Load(const std::string& variable) {
    Emit(Opcode::Load, OffsetOf(variable), variable);
}

void Generator::Store(const std::string& variable) {
    Emit(Opcode::Store, OffsetOf(variable), variable);
}

void Generator::Constant(const std::string& literal) {
    std::int32_t value = 0;
    // Parsing stops at the point, so "-2.7" gives -2. A number that does not fit leaves the value
    // untouched, hence the 0 it starts from.
    std::from_chars(literal.data(), literal.data() + literal.size(), value);
    Emit(Opcode::Constant, value, literal);
}

void Generator::Increment(int addend) {
    Emit(Opcode::Increment, addend, std::to_string(addend));
}

void Generator::LoadMacro(const std::string& element) {
    EmitHole(Opcode::Constant, macroHoles, element);
}

void Generator::LoadProperty(const std::string& property) {
    EmitHole(Opcode::LoadProperty, propertyHoles, property);
}

void Generator::StoreProperty(const std::string& property) {
    EmitHole(Opcode::StoreProperty, propertyHoles, property);
}

void Generator::Emit(Opcode opcode) {
    Emit(opcode, 0, {});
}

void Generator::Emit(Opcode opcode, std::size_t operand, std::string_view listed) {
    const OpcodeFacts& facts = Opcodes[std::size_t(opcode)];
    ++instructionCount;
    code.push_back(std::uint8_t(opcode));
    listing << facts.name;
    if (facts.hasOperand) {
        AppendWord(code, operand);
        listing << ' ' << listed;
    }
    listing << std::endl;
}

void Generator::EmitHole(Opcode opcode, NamedHoles& holes, const std::string& name) {
    Emit(opcode, 0, name);
    // The operand is the last word written, so only an opcode that has one may come here.
    holes.push_back({code.size() - WordSize, name});
}

Bytes Generator::Finish() {
    // Has to happen before the code is moved into its section.
    FillHoles();
    const Bytes sections[] = {PackTable(macroHoles), PackTable(propertyHoles), std::move(code)};
    Bytes image(ImageMagic.begin(), ImageMagic.end());
    for (const Bytes& section : sections)
        AppendWord(image, section.size());
    for (const Bytes& section : sections)
        image.insert(image.end(), section.begin(), section.end());
    return image;
}

void Generator::FillHoles() {
    for (const auto& [position, label] : jumpHoles) {
        const auto target = labels.find(label);
        if (target == labels.end())
            throw SymbolNotFoundException(label);
        listing << "Setting placeholder at " << position << " with " << target->second << " for"
                << label << std::endl;
        WriteWord(code, position, target->second);
    }
    for (const auto& [position, value] : valueHoles) {
        listing << "Setting value placeholder at " << position << " with " << value << std::endl;
        WriteWord(code, position, value);
    }
}

Bytes Generator::PackTable(const NamedHoles& holes) {
    Bytes table;
    for (const auto& [position, name] : holes) {
        // The length is stored in a single byte below, so a longer name would be cut short and
        // shift every later entry.
        if (name.size() > MaxNameLength)
            throw std::length_error("The name \"" + name + "\" is too long");
        AppendWord(table, position);
        table.push_back(static_cast<std::uint8_t>(name.size()));
        table.insert(table.end(), name.begin(), name.end());
    }
    return table;
}

} // namespace pim::compiler
