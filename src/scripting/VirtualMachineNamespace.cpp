/*
 * Lets Lua scripts compile a program and have an element run it. `loadProgram` keeps the new
 * machine in the script context and hands the script its bare address. `AttachProgram` looks that
 * address up among the kept machines, records the machine under the element and installs one
 * shared update function, which finds the machine again by particle type. A program must therefore
 * be loaded before it is attached.
 */
#include "scripting/VirtualMachineNamespace.h"

#include "behaviour/Parser.h"
#include "behaviour/VirtualMachine.h"
#include "scripting/Binding.h"
#include "scripting/Namespaces.h"
#include "scripting/ScriptContext.h"
#include "simulation/UpdateContext.h"
#include "util/Files.h"

#include <algorithm>
#include <iostream>

namespace script {

namespace {

int LoadProgram(lua_State* L) {
    const std::string source = CheckText(L, 1);
    const Bytes image = pim::compiler::Parser(source, std::cout).Compile();
    // A copy for the curious, which the program does not depend on.
    static_cast<void>(WriteFileSafely("test.pvm", image));

    auto machine = std::make_unique<pim::VirtualMachine>(Context().simulation);
    machine->LoadProgram(image, std::cout);
    // The context keeps ownership; Lua gets an address that it neither frees nor counts.
    lua_pushlightuserdata(L, Context().machines.emplace_back(std::move(machine)).get());
    return 1;
}

int VirtualMachineElementUpdate(UpdateContext& self) {
    if (pim::VirtualMachine* machine = Context().elementPrograms[self.part.type])
        machine->Run(self.index, self.x, self.y);

    // The program may have put its particle anywhere, and the turn goes on from there.
    if (!InLiveArea(self.part.CellX(), self.part.CellY()))
        return 1;
    self.x = self.part.CellX();
    self.y = self.part.CellY();
    return 0;
}

constexpr Function Functions[] = {{"loadProgram", LoadProgram}};

} // namespace

void OpenVirtualMachine(lua_State* L) {
    NewNamespace(L, "virtualMachine", "vm");
    SetFunctions(L, Functions);
}

void AttachProgram(lua_State* L, int index, int element) {
    const auto& machines = Context().machines;
    // The address is only compared, never followed. A value that is no userdata gives null, which
    // matches no machine.
    const auto found = std::ranges::find_if(
        machines, [&](const auto& machine) { return machine.get() == lua_touserdata(L, index); });
    if (found == machines.end())
        Raise(L, "Invalid program");
    Context().elementPrograms[element] = found->get();
    Context().simulation.elements[element].Update = VirtualMachineElementUpdate;
}

} // namespace script
