local function attach(element, body)
    local program = vm.loadProgram("function f(particle i, integer x, integer y) " .. body .. " end")
    elem.property(element, "Update", program)
    return program
end

test("a program runs once a frame for each particle, and elements share its variables", function()
    local program = attach(elem.DEFAULT_PT_DMND, "integer n n = n + 1 i.tmp = n i.tmp2 = x * 100 + y")
    elem.property(elem.DEFAULT_PT_WOOD, "Update", program)
    local first = sim.partCreate(-1, 20, 30, elem.DEFAULT_PT_DMND)
    local second = sim.partCreate(-1, 40, 50, elem.DEFAULT_PT_WOOD)
    user.frames(2)
    equal(sim.partProperty(first, "tmp"), 3)
    equal(sim.partProperty(second, "tmp"), 4)
    equal(sim.partProperty(first, "tmp2"), 2030)
    equal(sim.partProperty(second, "tmp2"), 4050)
end)

test("a particle that its program removes, or throws out of the field, is gone", function()
    attach(elem.DEFAULT_PT_DUST, "kill(i)")
    attach(elem.DEFAULT_PT_WATR, "i.x = -1") -- the bits of a NaN
    attach(elem.DEFAULT_PT_PHOT, "i.y = 2000000000")
    for x, element in ipairs {elem.DEFAULT_PT_DUST, elem.DEFAULT_PT_WATR, elem.DEFAULT_PT_PHOT} do
        sim.partCreate(-1, 20 * x, 30, element)
    end
    user.frames(2)
    for index = 0, 2 do
        equal(sim.partProperty(index, "type") or 0, 0)
    end
end)

test("test.pvm holds the last image that compiled, whether or not it loaded", function()
    raises("Expecting function got ", virtualMachine.loadProgram, "")
    raises("Expecting end got %", vm.loadProgram, "function f() %")
    raises('Could not find the symbol "".', vm.loadProgram, "function f() break end")
    raises("string expected", vm.loadProgram, {})
    equal(io.open("test.pvm"), nil)

    raises("Unresolved value: CAKE", vm.loadProgram, "function f() kill([cake]) end")
    assert(io.open("test.pvm"):read("*a"):find("^PVM1.*CAKE"))
end)

test("no other light userdata passes for a program", function()
    raises("Invalid program", elem.property, 1, "Update", debug.getregistry().Luacon_ci)
end)
