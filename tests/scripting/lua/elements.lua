local DUST, METL, BTRY = elem.DEFAULT_PT_DUST, elem.DEFAULT_PT_METL, elem.DEFAULT_PT_BTRY

-- Until then the help text darkens the field.
local function hideHelp()
    local F1 = 282
    user.press(F1)
end

test("elements are entered under their identifiers and their names", function()
    equal({elem.DEFAULT_PT_PLEX, elem["DEFAULT_PT_C-4"], elem.DEFAULT_PT_NONE}, {11, 11, 0})
    assert(elem.DEFAULT_PT_BHOL ~= elem.DEFAULT_PT_NBHL)
    raises("Invalid element", elem.element, 146)
end)

test("slots are taken from the top, and can be given back", function()
    equal({elem.allocate("mine", "heavy"), elem.allocate("defaults", "x"), elem.MINE_PT_HEAVY}, {255, 254, 255})
    raises("Element identifier already in use", elem.allocate, "MINE", "Heavy")
    raises("You cannot create elements in the 'default' group.", elem.allocate, "Default", "x")
    raises("Cannot free default elements", elem.free, 254)
    elem.free(255)
    equal(elem.MINE_PT_HEAVY, nil)
    raises("Invalid element", elem.free, 255)

    -- The slots above the built-in elements go first, and the one hole among those last.
    local taken = {}
    repeat table.insert(taken, elem.allocate("many", "e" .. #taken)) until taken[#taken] == -1
    equal({taken[#taken - 1], taken[#taken]}, {146, -1})
end)

test("a new element has no scripts from its slot's last owner", function()
    hideHelp()
    local id = elem.allocate("a", "a")
    elem.element(id, {Update = error, Graphics = error})
    elem.free(id)
    sim.partCreate(-1, 50, 50, elem.allocate("b", "b"))
    user.frames()
    equal({user.lastLog(), user.pixel(50, 50)}, {nil, 0xFF00FF})
end)

test("values are stored by the kind of their field", function()
    for _, case in ipairs({{"HeatConduct", 300, 44}, {"State", 255, -1}, {"Weight", "heavy", 0},
                           {"Name", 12, "12"}, {"Name", {}, "12"}, {"Gravity", 0.5, 0.5},
                           {"Gravity", nil, 0.5}, {"Color", 0xFF000001, -16777215}}) do
        elem.property(DUST, case[1], case[2])
        equal(elem.property(DUST, case[1]), case[3])
    end
    raises("Invalid element property", elem.property, DUST, "name")
    raises("Invalid element property", elem.property, DUST, "Update")
    raises("number expected", elem.property, "1", "Name")
end)

test("a whole definition is copied, changed in part and restored", function()
    local original, id = elem.element(DUST), elem.allocate("a", "copy")
    elem.element(id, original)
    elem.element(DUST, {Name = "GRIT"})
    equal(elem.element(id), original)
    equal({elem.element(DUST).Name, elem.element(DUST).Weight}, {"GRIT", original.Weight})

    elem.loadDefault(DUST)
    equal({elem.element(DUST), elem.DEFAULT_PT_DUST}, {original, DUST})
    elem.loadDefault(id)
    equal({elem.A_PT_COPY, elem.DEFAULT_INVALID}, {nil, id})

    elem.allocate("a", "copy")
    elem.loadDefault()
    assert(elem == elements and elem == require("elements") and not elem.A_PT_COPY)
    raises("Invalid element", elem.element, id)
end)

test("a new colour shows at once", function()
    hideHelp()
    sim.partCreate(-1, 50, 50, METL)
    for colour, set in ipairs({function() elem.property(METL, "Colour", 1) end,
                               function() tml.el.metl.colour = 2 end,
                               function() elem.element(METL, {Colour = 3}) end}) do
        user.frames()
        set()
        user.frames()
        equal(user.pixel(50, 50), colour)
    end
end)

test("an update function runs after the built-in one, or instead of it", function()
    local calls
    local function record(...) calls = {...} end
    for _, case in ipairs({
        {true, true, elem.property, BTRY, "Update", record},
        {true, true, elem.property, BTRY, "Update", record, 2},
        {false, true, elem.property, BTRY, "Update", record, 1},
        {true, true, tml.element_func, record, BTRY},
        {false, true, tml.element_func, record, BTRY, 2},
        {true, false, function() tml.element_func(nil, BTRY) end},
        {true, true, elem.element, BTRY, {Update = record}},
        {false, false, elem.property, BTRY, "Update", false},
    }) do
        sim.clearSim()
        calls = nil
        local metal, battery = sim.partCreate(-1, 51, 60, METL), sim.partCreate(-1, 50, 60, BTRY)
        case[3](unpack(case, 4))
        user.frames()
        equal(sim.partProperty(metal, "type") ~= METL, case[1])
        equal(calls, case[2] and {battery, 50, 60, 7, 8} or nil)
    end
    raises("Not a function", tml.element_func)
    raises("Invalid element", tml.graphics_func, nil, 0)
end)

test("only true ends a particle's turn", function()
    for answer, moves in pairs({[true] = false, [1] = true}) do
        sim.clearSim()
        local index = sim.partCreate(-1, 50, 50, DUST)
        tml.element_func(function() return answer end, DUST)
        user.frames(10)
        equal(sim.partProperty(index, "y") > 50, moves)
    end
end)

test("a graphics function changes what it gives numbers for", function()
    hideHelp()
    elem.property(METL, "Colour", 0x102030)
    local index = sim.partCreate(-1, 50, 50, METL)
    local given
    local function drawn(set, ...)
        local results = {n = count(...), ...}
        set(function(...)
            given = {...}
            return unpack(results, 1, results.n)
        end)
        user.frames()
        return user.pixel(50, 50)
    end
    local function legacy(paint) tml.graphics_func(paint, METL) end
    local function modern(paint) elem.property(METL, "Graphics", paint) end
    equal(drawn(legacy, 1, 1, 255, 1, 2, 3), 0x010203)
    equal(given, {index, 0x10, 0x20, 0x30})
    equal(drawn(modern, 1, nil, nil, {}, 999), 0x10FF30)
    equal(drawn(modern, 0, 0), 0)

    modern(function() error("no paint", 0) end)
    user.frames()
    equal({user.lastLog(), user.pixel(50, 50)}, {"no paint", 0x102030})
end)
