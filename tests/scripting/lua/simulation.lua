local DUST, WATR, METL = elem.DEFAULT_PT_DUST, elem.DEFAULT_PT_WATR, elem.DEFAULT_PT_METL
local HUGE = 2 ^ 40

local function put(x, y, type) return sim.partCreate(-1, x, y, type or DUST) end

local function typeAt(x, y)
    local index = sim.pmap(x, y)
    return index and sim.partProperty(index, "type")
end

local function particles()
    local found = 0
    for _ in sim.parts() do found = found + 1 end
    return found
end

test("an empty cell is 0 to partID and nothing to pmap", function()
    put(10, 10)
    local photon = put(20, 20, elem.DEFAULT_PT_PHOT)
    equal({sim.partID(20, 20), sim.partID(30, 30), sim.partID(612, 0)}, {photon, 0})
    equal({count(sim.partID(0, -1)), count(sim.pmap(20, 20)), sim.pmap(10, 10)}, {1, 0, 0})
    raises("coordinates out of range (0,384)", sim.pmap, 0, 384)
end)

test("partNeighbours goes by columns from key 0, neighbours by rows", function()
    local centre, up, left = put(50, 50), put(50, 49, WATR), put(49, 50)
    local far = put(52, 52)
    equal(sim.partNeighbours(50, 50, 1), {[0] = left, up})
    equal(sim.partNeighbors(50, 50, 2, DUST), {[0] = left, far})
    equal(sim.partNeighbours(0, 0, HUGE), {[0] = left, up, centre, far})

    local function met(...)
        local list = {}
        for index, x, y in sim.neighbours(...) do list[#list + 1] = {index, x, y} end
        return list
    end
    equal(met(50, 50), {{up, 50, 49}, {left, 49, 50}, {far, 52, 52}})
    equal(met(50, 50, 1, 0), {{left, 49, 50}})
    equal({#met(-5, -5, HUGE, HUGE), #met(50, 50, -1, 2), #met(HUGE, 50)}, {4, 0, 0})
end)

test("partProperty takes a name or a row", function()
    local index = put(10, 10)
    sim.partProperty(index, sim.FIELD_TEMP, 400.5)
    sim.partProperty(index, "dcolour", 0xFF0000FF)
    sim.partProperty(index, "life", 7.9)
    equal(sim.partProperty(index, "temp"), 400.5)
    equal(sim.partProperty(index, sim.FIELD_DCOLOUR), -16776961)
    equal(sim.partProperty(index, sim.FIELD_LIFE), 7)
    raises("Invalid field ID (12)", sim.partProperty, index, 12)
    raises("Unknown field (dcolor)", sim.partProperty, index, "dcolor")
    raises("Unknown field (%s)", sim.partProperty, index, "%s")
    raises("Field ID must be an name (string) or identifier (integer)", sim.partProperty, index, true)
    raises("Unrecognised element number '256'", sim.partProperty, index, "type", 256)
    raises("Unrecognised element number", sim.partProperty, index, "type", 2 ^ 32 + WATR)
    equal(typeAt(10, 10), DUST)
    equal({count(sim.partProperty(5, "x")), count(sim.partProperty(5, "x", 1))}, {0, 1})
end)

test("particles are made, moved, changed and removed", function()
    equal({sim.partCreate(-4, 10, 10, DUST), sim.partCreate(235008, 10, 10, DUST)}, {-1, -1})
    local first, second = put(10, 10), put(20, 20)
    sim.partChangeType(second, METL)
    sim.partPosition(first, 30.5, 40)
    equal({typeAt(20, 20), sim.partPosition(first)}, {METL, 30.5, 40})
    equal({count(sim.partPosition(9)), count(sim.partPosition(9, 1, 1))}, {2, 0})
    user.frames()
    equal({sim.NUM_PARTS, sim.elementCount(METL)}, {2, 1})
    raises("Invalid element ID (256)", sim.elementCount, 256)

    sim.partKill(2 ^ 32)
    sim.partKill(20, 20)
    equal(particles(), 1)
    sim.partKill(first)
    equal(particles(), 0)
end)

test("resetTemp can spare insulators", function()
    local metal, insulator = put(10, 10, METL), put(20, 20, elem.DEFAULT_PT_INSL)
    tml.set_property("temp", 500)
    sim.resetTemp(1)
    near(sim.partProperty(metal, "temp"), 295.15)
    equal(sim.partProperty(insulator, "temp"), 500)
    sim.resetTemp()
    near(sim.partProperty(insulator, "temp"), 295.15)
end)

test("the air maps clamp values and clip rectangles", function()
    for map, range in pairs({pressure = {-256, 256}, velocityX = {-256, 256},
                             velocityY = {-256, 256}, ambientHeat = {0, 9999}}) do
        sim[map](1, 2, 0 / 0)
        sim[map](150, 90, HUGE, HUGE, 1e6)
        equal({sim[map](1, 2), sim[map](152, 95)}, range)
        assert(sim[map](149, 90) ~= range[2] and sim[map](0, 91) ~= range[2])
        raises("coordinates out of range (153,0)", sim[map], 153, 0)
        raises("#5", sim[map], 0, 0, 1, 1)
    end
    raises("#3", sim.gravMap, 0, 0)

    sim.pressure(0, 0, 153, 96, 5)
    sim.resetPressure(-3, -4)
    sim.resetPressure(10, 10, 2)
    equal({sim.pressure(3, 4), sim.pressure(4, 4), sim.pressure(11, 95), sim.pressure(12, 10)},
          {0, 5, 0, 5})
    sim.resetPressure()
    equal(sim.pressure(152, 95), 0)
end)

test("painting uses the left tool, and leaves the player's brush as it was", function()
    user.frames()
    local radius = tml.brushx
    equal(sim.createParts(50, 50, 1, 2, nil, 1), 0)
    equal({particles(), typeAt(51, 52)}, {15, DUST})
    sim.createLine(100, 100, 109, 100, 0, 0, METL)
    sim.createBox(200, 200, 201, 202, WATR)
    equal({particles(), typeAt(109, 100), typeAt(201, 202)}, {31, METL, WATR})
    equal(sim.floodParts(100, 100, 0), 1)
    equal(particles(), 21)
    raises("Invalid brush id '3'", sim.createParts, 50, 50, 1, 1, DUST, 3)
    raises("#7", sim.createParts, 50, 50, 90, 90, DUST, 0, {})

    sim.clearSim()
    tml.set_pause(1)
    user.click(300, 200)
    assert(typeAt(300 + radius, 200) and not typeAt(301 + radius, 200))
end)

test("walls", function()
    equal(sim.createWalls(40, 40), 1)
    sim.createWallLine(80, 40, 100, 40, 0, 0, 1)
    sim.createWallBox(120, 40, 130, 50, 2)
    equal({tml.get_wallmap(10, 10), tml.get_wallmap(25, 10), tml.get_wallmap(32, 12)}, {8, 1, 2})
    equal({sim.floodWalls(120, 40, 0), tml.get_wallmap(32, 12), sim.floodWalls(120, 40, 0)}, {1, 0, 0})
    raises("Unrecognised wall id '16'", sim.createWallBox, 0, 0, 9, 9, 16)
end)

test("only a line applies wind", function()
    local metal = put(50, 50, METL)
    local function warmed(tool, ...)
        sim.partProperty(metal, "temp", 300)
        tool(...)
        return sim.partProperty(metal, "temp") - 300
    end
    local step = warmed(sim.toolBrush, 50, 50)
    assert(step > 0)
    near(warmed(sim.toolBox, 49, 49, 51, 51, sim.TOOL_COOL, 2), -2 * step)
    near(warmed(sim.toolLine, 40, 50, 60, 50, 0, 0), step)

    equal({sim.toolBrush(50, 50, 5, 5, sim.TOOL_WIND, 99), sim.toolBox(0, 0, 99, 99, sim.TOOL_WIND)}, {0, 0})
    equal(sim.velocityX(12, 12), 0)
    sim.toolLine(50, 50, 90, 50, 5, 5, sim.TOOL_WIND)
    assert(sim.velocityX(12, 12) > 0)
    raises("Invalid tool id '7'", sim.toolLine, 0, 0, 1, 1, 1, 1, 7, 99)
end)

test("decoration", function()
    local index = put(50, 50)
    local function colour() return bit.tohex(sim.partProperty(index, "dcolour")) end
    sim.decoBrush(50, 50, 1, 1, 1, 2, 300)
    equal(colour(), "ff0102ff")
    sim.decoBox(40, 40, 60, 60, 0, 0, 4, 5, 6, 7)
    equal(colour(), "07040506")
    sim.decoLine(40, 50, 60, 50, 0, 0, 9, 9, 9, 9, sim.DECO_CLEAR)
    equal(colour(), "00000000")

    for wanted, arguments in pairs({[0x80FF0000] = {255, -1, 0, 128}, [0xFF0102FF] = {1, 2},
                                    [0xFFFFFFFE] = {-2}}) do
        sim.decoColour(unpack(arguments))
        equal(sim.decoColor(), wanted)
    end
end)

test("settings read back what they were given", function()
    for name, value in pairs({waterEqualisation = 5, airMode = 77, gravityMode = 2, edgeMode = 1,
                              gravityGrid = 1, prettyRiduvas = 7}) do
        equal({sim[name](), count(sim[name](value)), sim[name]()}, {0, 0, value})
        sim[name](nil)
        equal(sim[name](), 0)
    end
    near(sim.ambientAirTemp(), 295.15)
    sim.ambientAirTemp(nil)
    equal(sim.ambientAirTemp(), 295)
    equal({count(sim.getSaveID()), sim.adjustCoords(700, -3)}, {0, 611, 0})
end)

test("a stamp is found by its name or its position", function()
    put(41, 42, METL)
    local name = sim.saveStamp(40, 40, 7, 7)
    assert(os.rename("stamps/" .. name .. ".stm", "stamps/0000000012.stm"))
    local saved = assert(io.open("stamps/0000000012.stm", "rb")):read("*a")
    local function write(id, bytes)
        local file = assert(io.open("stamps/" .. id .. ".stm", "wb"))
        file:write(bytes)
        file:close()
    end
    write(name, saved)
    write("cut", saved:sub(1, -20))

    equal({sim.loadStamp(0, 100, 100), sim.loadStamp("0000000012", 200, 200)}, {1, 1})
    user.frames()
    equal({typeAt(101, 102), typeAt(201, 202)}, {METL, METL})
    equal({count(sim.loadStamp("missing")), sim.loadStamp("missing"), sim.loadStamp("cut")}, {1})
    raises("Invalid stamp ID: 1", sim.loadStamp, "1")
    raises("Invalid stamp ID: -1", sim.loadStamp, -1)
end)

test("a seed repeats a run", function()
    local function run(seed)
        sim.clearSim()
        math.randomseed(seed)
        local index = put(100, 100, elem.DEFAULT_PT_GAS)
        user.frames(3)
        return table.concat({math.random(), sim.partPosition(index)}, " ")
    end
    equal(run(5), run(5))
    assert(run(5) ~= run(6))
end)
