/*
 * Interprets decoded instructions on a stack of 32-bit words. Run puts its arguments into the
 * first variables, then fetches one instruction at a time, which finds its operands on the stack
 * and leaves its result there. The helpers touch the simulation, and those that index its
 * particles or its map check the index first. A budget of jumps bounds the loop.
 */
#include "behaviour/VirtualMachine.h"

#include "simulation/Simulation.h"

#include <cstring>
#include <functional>

namespace pim {

namespace {

using Word = std::int32_t;

constexpr Word NoParticle = -1;

/// A ring, so that code which takes or leaves too many values reads stale ones and harms nothing.
template <std::size_t Size>
class OperandStack {
public:
    explicit OperandStack(std::array<Word, Size>& storage) : words(storage) {}

    // "top" is reduced only when it is used. Popping at 0 wraps it to the largest size_t, so Size
    // must divide the range of size_t, as 1024 does, for the ring to stay in step.
    void Push(Word value) { words[++top % Size] = value; }
    Word Pop() { return words[top-- % Size]; }
    Word& Top() { return words[top % Size]; }

    /// Replaces the two top values by their result, which is taken in 64 bits and wraps around.
    template <typename Operation>
    void Combine(Operation operation) {
        // The right operand was pushed last and comes off first: 7, then 2, makes Subtract leave
        // 5.
        const std::int64_t right = Pop();
        Top() = static_cast<Word>(operation(std::int64_t{Top()}, right));
    }

    template <typename Comparison>
    bool Compare(Comparison comparison) {
        const Word right = Pop();
        return comparison(Pop(), right);
    }

private:
    std::array<Word, Size>& words;
    std::size_t top = 0;
};

// A zero divisor gives 0. In 64 bits the lowest Word divided by -1 is 2147483648, which Combine
// wraps back to -2147483648 instead of overflowing.
constexpr auto Quotient = [](std::int64_t a, std::int64_t b) { return b ? a / b : 0; };
constexpr auto Remainder = [](std::int64_t a, std::int64_t b) { return b ? a % b : 0; };

bool IsSlot(Word index) {
    return index >= 0 && index < MaxParticles;
}

bool IsLive(const Simulation& sim, Word index) {
    return IsSlot(index) && sim.parts[index].type;
}

void Create(Simulation& sim, auto& stack) {
    // Arguments come off in reverse of index, x, y, type. The index is not popped but overwritten
    // by the result, so four words become one.
    const Word type = stack.Pop();
    const Word y = stack.Pop();
    const Word x = stack.Pop();
    stack.Top() = sim.PartCreate(stack.Top(), x, y, type);
}

void GetParticle(const Simulation& sim, auto& stack) {
    const Word y = stack.Pop();
    const Word x = stack.Pop();
    stack.Push(InField(x, y) && sim.pmap[y][x] ? sim.pmap[y][x].Index() : NoParticle);
}

void GetPosition(const Simulation& sim, auto& stack) {
    const Word index = stack.Pop();
    const bool isLive = IsLive(sim, index);
    // y ends on top. A dead particle also pushes two words, so the stack's depth does not depend
    // on the simulation.
    stack.Push(isLive ? ToInt(sim.parts[index].x) : -1);
    stack.Push(isLive ? ToInt(sim.parts[index].y) : -1);
}

Word Kill(Simulation& sim, Word index) {
    if (IsSlot(index))
        sim.PartKill(index);
    return 0;
}

/// A float field gives its bits.
Word LoadProperty(const Simulation& sim, Word index, Word offset) {
    // Stays 0 when the index is no slot. A dead slot is still read, whereas StoreProperty leaves
    // it alone.
    Word value = 0;
    if (IsSlot(index))
        std::memcpy(&value, reinterpret_cast<const char*>(&sim.parts[index]) + offset, WordSize);
    return value;
}

void StoreProperty(Simulation& sim, auto& stack, Word offset) {
    // Both words come off before the check, so a store that is dropped still leaves the stack at
    // the right depth.
    const Word index = stack.Pop();
    const Word value = stack.Pop();
    if (!IsLive(sim, index))
        return;
    Particle& part = sim.parts[index];
    // The write may hit the type itself. One outside 0 to PT_NUM - 1 is undone by putting this
    // back.
    const int type = part.type;
    std::memcpy(reinterpret_cast<char*>(&part) + offset, &value, WordSize);
    if (part.type < 0 || part.type >= PT_NUM)
        part.type = type;
}

} // namespace

void VirtualMachine::Run(int index, int x, int y) {
    variables[0] = index;
    variables[1] = x;
    variables[2] = y;

    const std::span<const Instruction> program = instructions;
    OperandStack stack(operands);
    int jumpsLeft = MaxJumpsPerRun;
    for (std::size_t next = 0; next < program.size();) {
        const auto [opcode, operand] = program[next++];
        bool jumps = false;
        switch (opcode) {
            using enum Opcode;
        // Load and Store take byte offsets: an operand equal to WordSize means variable 1.
        case Load: stack.Push(variables[operand / WordSize]); break;
        case Store: variables[operand / WordSize] = stack.Pop(); break;
        case Constant: stack.Push(operand); break;
        case Increment: stack.Top() = static_cast<Word>(std::int64_t{stack.Top()} + operand); break;
        case Discard: stack.Pop(); break;
        case Duplicate: stack.Push(stack.Top()); break;
        case Add: stack.Combine(std::plus()); break;
        case Subtract: stack.Combine(std::minus()); break;
        case Multiply: stack.Combine(std::multiplies()); break;
        case Divide: stack.Combine(Quotient); break;
        case Modulus: stack.Combine(Remainder); break;
        case Negate: stack.Top() = static_cast<Word>(-std::int64_t{stack.Top()}); break;
        // The enumerators brought in above hide the functions of the same name, hence the pim::
        // here and below.
        case Create: pim::Create(sim, stack); break;
        case Transform: stack.Combine([](auto, auto) { return NoParticle; }); break;
        case GetParticle: pim::GetParticle(sim, stack); break;
        case GetPosition: pim::GetPosition(sim, stack); break;
        case Kill: stack.Top() = pim::Kill(sim, stack.Top()); break;
        case LoadProperty: stack.Top() = pim::LoadProperty(sim, stack.Top(), operand); break;
        case StoreProperty: pim::StoreProperty(sim, stack, operand); break;
        case JumpEqual: jumps = stack.Compare(std::equal_to()); break;
        case JumpNotEqual: jumps = stack.Compare(std::not_equal_to()); break;
        case JumpGreater: jumps = stack.Compare(std::greater()); break;
        case JumpGreaterEqual: jumps = stack.Compare(std::greater_equal()); break;
        case JumpLess: jumps = stack.Compare(std::less()); break;
        case JumpLessEqual: jumps = stack.Compare(std::less_equal()); break;
        case Jump: jumps = true; break;
        case Return:
        case Enter: break; // variables have fixed places, so scopes need no frames
        }
        if (jumps) {
            // Only jumps that are taken count. Code between them just moves forward, so a program
            // that loops forever still ends here.
            if (--jumpsLeft == 0)
                return;
            // Targets count instructions, not bytes. A negative one becomes huge, -1 turning into
            // 4294967295, and so ends the run at the loop's test.
            next = static_cast<std::uint32_t>(operand);
        }
    }
}

} // namespace pim
