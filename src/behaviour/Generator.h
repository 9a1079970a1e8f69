#pragma once

#include "behaviour/Image.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace pim::compiler {

struct VariableNotFoundException : std::runtime_error {
    explicit VariableNotFoundException(const std::string& name)
        : runtime_error("Could not find the variable \"" + name + "\" in the current scope") {}
};

struct SymbolNotFoundException : std::runtime_error {
    explicit SymbolNotFoundException(const std::string& label)
        : runtime_error("Could not find the symbol \"" + label + "\".") {}
};

/// The compiler's back end: it assembles the image of one program, and lists what it emits.
class Generator {
public:
    explicit Generator(std::ostream& listingStream) : listing(listingStream) {}

    /// Opens the scope of a function, and marks its label.
    void PushScope(const std::string& label);
    /// Likewise for a scope that sees the variables of the current one.
    void PushLocalScope(const std::string& label);
    /// Of two variables of one name the earlier is found, even from an inner scope.
    void DeclareVariable(const std::string& name);
    void Enter();
    /// Closes the current scope.
    void Return();

    /// A prefix for the labels of one construct.
    std::string UniqueLabel(std::string_view base);
    void EmitLabel(const std::string& label);
    /// The label may be marked later.
    void Jump(const std::string& label, Opcode jump = Opcode::Jump);

    /// An instruction without an operand.
    void Emit(Opcode opcode);
    void Load(const std::string& variable);
    void Store(const std::string& variable);
    /// A fraction is dropped, and a number beyond 32 bits is 0.
    void Constant(const std::string& literal);
    void Increment(int addend);
    void LoadMacro(const std::string& element);
    void LoadProperty(const std::string& property);
    void StoreProperty(const std::string& property);

    /// Resolves the jumps and gives the image. The generator is of no use afterwards.
    Bytes Finish();

private:
    struct Scope {
        std::map<std::string, std::size_t> offsets; ///< of the variables declared in this one
        std::size_t firstOffset = 0;
        std::size_t frameSize = 0;
        std::optional<std::size_t> enterHole; ///< where its `Enter` lies in `valueHoles`
    };

    /// An operand that is filled in later, by its position in the code.
    template <typename Filling>
    struct Hole {
        std::size_t position;
        Filling filling;
    };
    using NamedHoles = std::vector<Hole<std::string>>;

    void Emit(Opcode opcode, std::size_t operand, std::string_view listed);
    void EmitHole(Opcode opcode, NamedHoles& holes, const std::string& name);
    std::size_t OffsetOf(const std::string& variable) const;
    void FillHoles();
    static Bytes PackTable(const NamedHoles& holes);

    std::ostream& listing;
    std::vector<Scope> scopes; ///< the current one last
    int labelCount = 0;
    std::size_t instructionCount = 0;
    std::map<std::string, std::size_t> labels; ///< instruction numbers
    NamedHoles jumpHoles;
    NamedHoles macroHoles;
    NamedHoles propertyHoles;
    std::vector<Hole<std::size_t>> valueHoles; ///< for frame sizes
    Bytes code;
};

} // namespace pim::compiler
