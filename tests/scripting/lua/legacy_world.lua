local DUST, WATR = elem.DEFAULT_PT_DUST, elem.DEFAULT_PT_WATR

test("elements go by name or number", function()
    equal({tml.element("c4"), tml.element("None"), tml.element(), tml.element("2")}, {11, 0, DUST, "WATR"})
    equal({tml.create(-10, 10), tml.create(20, 20, "watr"), tml.create(20, 20, WATR)}, {0, 1, -1})
    equal({tml.get_property("type", 10, 10), tml.get_property("type", 1)}, {DUST, WATR})
    raises("Unrecognised element 'water'", tml.create, 1, 1, "water")
    raises("Unrecognised element number '200'", tml.create, 1, 1, 200)
    raises("Unrecognised element number '256'", tml.element, 256)
    raises("Coordinates out of range (612,1)", tml.create, -612, 1)

    tml.delete(-1)
    tml.delete(10, -10)
    equal(sim.parts()(), nil)
    raises("Invalid coordinates or particle ID", tml.delete, 235008)
    raises("Invalid coordinates or particle ID", tml.delete, 1, 384)
end)

test("get_property", function()
    tml.create(10, 10)
    local photon = tml.create(20, 20, "phot")
    equal({tml.get_property("id", 20, 20), tml.get_property("x", photon)}, {photon, 20})
    equal({tml.get_property("type", 30, 30), tml.get_property("type", 9)}, {0, 0})
    raises("Particle does not exist", tml.get_property, "temp", 30, 30)
    raises("Particle does not exist", tml.get_property, "flags", 0)
    raises("Invalid particle ID '-2'", tml.get_property, "type", -2)
    raises("Coordinates out of range (0,-2)", tml.get_property, "type", 0, -2)
end)

test("set_property finds its particles by index, cell, rectangle and element", function()
    tml.create(10, 10, "dust")
    tml.create(20, 20, "watr")
    tml.create(30, 30, "glas")
    sim.partCreate(-3, 30, 30, tml.element("phot"))
    for _, case in ipairs({
        {"1111"}, {"0100", "watr"}, {"0100", -1}, {"0000", 1, "dust"}, {"0000", 9},
        {"0010", 30, 30}, {"0001", 30, 30, "phot"}, {"0000", 30, 30, "dust"}, {"0000", 40, 40},
        {"1000", 10, 10, 10, 10}, {"0111", 11, 11, 2 ^ 40, 2 ^ 40}, {"0100", 0, 0, 99, 99, "watr"},
    }) do
        tml.set_property("tmp2", 0)
        tml.set_property("tmp2", 1, unpack(case, 2))
        local marks = ""
        for index = 0, 3 do marks = marks .. tml.parts[index].tmp2 end
        equal({marks, unpack(case, 2)}, case)
    end

    tml.set_property("ctype", "watr", 0)
    equal(tml.parts[0].ctype, WATR)
    raises("Unrecognised element number '300'", tml.set_property, "type", 300, 0)
    raises("Invalid property 'flags'", tml.set_property, "flags", 1)
    raises("Invalid particle ID '235008'", tml.set_property, "life", 1, 235008)
    raises("Coordinates out of range (612,0)", tml.set_property, "life", 1, 612, 0, 1, 1)
end)

test("there is one proxy for all particles", function()
    tml.create(10, 10)
    tml.create(20, 20)
    local proxy = tml.parts[0]
    tml.parts[1].dcolor = 0xFF000001
    raises("array index out of bounds", function() return tml.parts[-1] end)
    equal({proxy.id, proxy.x, proxy.dcolour}, {1, 20, -16777215})

    raises("Invalid property", function() proxy.id = 0 end)
    raises("Invalid property", function() return proxy.flags end)
    raises("Invalid property", function() return proxy[{}] end)
    raises("Unrecognised element number '300'", function() proxy.type = 300 end)
    raises("table readonly", function() tml.parts[0] = {} end)
    tml.parts[5].type = DUST
    equal(proxy.type, 0)
end)

test("the iteration skips free slots, and ends at 0", function()
    for x = 10, 13 do tml.create(x, 10) end
    tml.delete(0)
    tml.delete(2)
    local met = {}
    tml.start_getPartIndex()
    while tml.next_getPartIndex() do met[#met + 1] = tml.getPartIndex() end
    equal({met, tml.getPartIndex(), tml.get_numOfParts()}, {{1, 3}, 0, 3})
end)

test("reset_spark gives back the conductors", function()
    for x = 10, 11 do
        tml.create(x, 10, "metl")
        tml.create(x, 10, "sprk")
    end
    tml.parts[1].ctype = 999
    tml.reset_spark()
    equal({tml.parts[0].type, tml.parts[0].life, tml.parts[1].type}, {tml.element("metl"), 0, 0})
end)

test("each key of el and eltransition reaches its own field", function()
    local function check(record, keys)
        for key, property in pairs(keys) do
            record[key] = 7
            equal({key, record[key], elem.property(DUST, property)}, {key, 7, 7})
            record[key] = 1
        end
    end
    check(tml.el.dust, {
        colour = "Colour", color = "Colour", advection = "Advection", airdrag = "AirDrag",
        airloss = "AirLoss", loss = "Loss", collision = "Collision", gravity = "Gravity",
        diffusion = "Diffusion", hotair = "HotAir", falldown = "Falldown", flammable = "Flammable",
        explosive = "Explosive", meltable = "Meltable", hardness = "Hardness", menu = "MenuVisible",
        weight = "Weight", menusection = "MenuSection", heat = "Temperature",
        hconduct = "HeatConduct", state = "State", properties = "Properties"})
    for prefix, name in pairs({presHigh = "HighPressure", presLow = "LowPressure",
                               tempHigh = "HighTemperature", tempLow = "LowTemperature"}) do
        check(tml.eltransition.dust, {[prefix .. "Value"] = name, [prefix .. "Type"] = name .. "Transition"})
    end
end)

test("el checks names, and knows its element by a plain field", function()
    local dust = tml.el.dust
    raises("Name too long", function() dust.name = "abcde" end)
    raises("Name in use", function() dust.name = "dust" end)
    raises("Invalid property", function() return dust.tempLowType end)
    raises("Invalid property", function() dust[true] = 1 end)
    dust.name, dust.state, dust.description = "grit", -1, "Coarse."
    equal({tml.element("GRIT"), dust.name, dust.state, dust.description}, {DUST, "GRIT", 255, "Coarse."})
    dust.enabled = 0
    raises("Unrecognised element 'grit'", tml.element, "grit")

    dust.id = WATR
    equal({dust.name, dust.enabled}, {"WATR", 1})
    dust.id = 256
    raises("Invalid property", function() return dust.name end)
end)

test("block maps", function()
    tml.set_pressure(nil, nil, nil, nil, 1000)
    tml.set_pressure(-5, -5, 1, 1, -1000)
    tml.set_pressure(999, 999, 2 ^ 40, 2 ^ 40, 3.9)
    equal({sim.pressure(5, 5), sim.pressure(6, 5), sim.pressure(152, 95)}, {-256, 256, 3})
    sim.velocityY(0, 0, 9, 9, 1)
    tml.reset_velocity(1, 1)
    equal({sim.velocityY(0, 1), sim.velocityY(8, 8)}, {1, 0})

    for _, map in ipairs({"wallmap", "elecmap"}) do
        local set, get = tml["set_" .. map], tml["get_" .. map]
        set(10, 12)
        set(300, 300, 1)
        set(20, 20, 5, 5, 2)
        set(153, 0, 5, 5, 3)
        equal({get(10, -12), get(152, 95), get(24, 24), get(25, 24), get(152, 0)}, {12, 1, 2, 0, 0})
        raises("Out of range", get, 153, 0)
    end
    raises("Unrecognised wall id '16'", tml.set_wallmap, 1, 1, 16)
    tml.set_elecmap(1, 1, 300)
    equal(tml.get_elecmap(1, 1), 44)
end)

test("switches", function()
    for _, name in ipairs({"set_pause", "ambient_heat", "newtonian_gravity"}) do
        equal({tml[name](), count(tml[name](5)), tml[name](-1)}, {0, 0, 1})
    end
    equal({tml.heat(), count(tml.heat(2)), tml.heat(), count(tml.heat(1)), tml.heat()}, {1, 0, 0, 0, 1})
    equal({tml.toggle_pause(), tml.watertest(), sim.waterEqualisation(), tml.watertest()}, {0, 1, 1, 0})
    equal(tml.version, {major = 88, minor = 2, build = 272})
end)
