// An element's program, tried both as a text and as an image, and run among a few particles.
#include "behaviour/Parser.h"
#include "behaviour/VirtualMachine.h"
#include "fuzz/FieldFuzzing.h"
#include "fuzz/Fuzz.h"

#include <ostream>

namespace {

// A stream without a buffer discards the messages of the compiler and the machine.
std::ostream nowhere(nullptr);

std::optional<Bytes> Compile(std::string_view source) {
    try {
        return pim::compiler::Parser(source, nowhere).Compile();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Run(Bytes image) {
    // One simulation serves all inputs, so each run has to leave it empty for the next.
    static const auto sim = std::make_unique<Simulation>();
    pim::VirtualMachine machine(*sim);
    try {
        machine.LoadProgram(std::move(image), nowhere);
    } catch (const std::runtime_error&) {
        // Leaves before the field is populated, so a refused image needs no cleaning up.
        return;
    }
    Populate(*sim);
    machine.Run(0, 50, 50);
    CheckAndEmpty(*sim);
}

} // namespace

void FuzzOne(ByteView input) {
    // Input that compiles is run as a program; anything else is taken as the image itself.
    Run(Compile(AsText(input)).value_or(Bytes(input.begin(), input.end())));
}

std::vector<Bytes> FuzzSeeds() {
    std::vector<Bytes> seeds;
    for (const std::string_view source : {
             "function f(particle i, integer x, decimal y) integer a, b // note\n"
             "a = create(-1, x + 1, y - 2.5, [DEFAULT_PT_DUST]) b = -(a * 3) / g(x, y)\n"
             "a.type = b transform(a, b) end function g() kill(1) end",
             "function f(particle i) neighbour n of i do if n <= -1 then continue elseif "
             "n.type != 14 then n.ctype = i.temp else create(n, 51, 50, 15) break end end end",
         }) {
        seeds.emplace_back(source.begin(), source.end());
        // Each source gives two seeds, its text and its image. The call to value() throws if a
        // source no longer compiles.
        seeds.push_back(Compile(source).value());
    }
    return seeds;
}
