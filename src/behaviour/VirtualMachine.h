#pragma once

#include "behaviour/Image.h"

#include <iosfwd>
#include <stdexcept>
#include <string>

class Simulation;

namespace pim {

struct InvalidProgramException : std::runtime_error {
    InvalidProgramException() : runtime_error("Invalid program") {}
};

/// The program names an element or a particle field that the simulation does not have.
struct UnresolvedValueException : std::runtime_error {
    explicit UnresolvedValueException(const std::string& name)
        : runtime_error("Unresolved value: " + name) {}
};

/// Runs one compiled program on the particles of a simulation. No image can make it trap, hang, or
/// reach anything but the simulation's particles.
class VirtualMachine {
public:
    static constexpr int MaxVariables = 192;
    /// A run ends when it has taken this many jumps. Four nested neighbour loops stay well below.
    static constexpr int MaxJumpsPerRun = 100'000;

    explicit VirtualMachine(Simulation& simulation) : sim(simulation) {}

    /// Binds the image's names and decodes its code, telling `trace` of each step. When it throws,
    /// the machine is as it was.
    void LoadProgram(Bytes image, std::ostream& trace);

    /// Runs the whole program with these as its first three variables. The others keep what the
    /// last run left in them.
    void Run(int index, int x, int y);

private:
    struct Instruction {
        Opcode opcode; ///< an unknown one does nothing
        std::int32_t operand;
    };

    static std::vector<Instruction> Decode(ByteView code, std::ostream& trace);

    Simulation& sim;
    std::vector<Instruction> instructions;
    std::array<std::int32_t, MaxVariables> variables{};
    /// Deeper than the parser lets an expression get.
    std::array<std::int32_t, 1024> operands{};
};

} // namespace pim
