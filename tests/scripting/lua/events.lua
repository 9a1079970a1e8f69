-- Gives a handler that notes its arguments, and the list that it notes them in.
local function recorder()
    local calls = {}
    return function(...) calls[#calls + 1] = table.concat({...}, " ") end, calls
end

test("mouse handlers see the right button as 4", function()
    local record, calls = recorder()
    tml.register_mouseclick(record)
    user.moveTo(100, 50)
    user.mouseDown(3)
    user.mouseUp(3)
    user.wheel(100, 50, -1)
    equal(calls, {"100 50 4 1 0", "100 50 4 3 0", "100 50 4 2 0", "100 50 0 0 -1"})
end)

test("false keeps an event from later handlers and from the game", function()
    local answer
    local record, calls = recorder()
    tml.register_mouseclick(function() return answer end)
    tml.register_mouseclick(record)
    answer = false
    user.click(100, 100)
    equal({#calls, sim.NUM_PARTS}, {0, 0})
    answer = nil
    user.click(100, 100)
    assert(#calls > 0 and sim.NUM_PARTS > 0)
end)

test("key handlers, and the switch for shortcuts", function()
    local record, calls = recorder()
    tml.register_keypress(record)
    user.press(32)
    equal({calls, tml.set_pause()}, {{"  32 0 1", "  32 0 2"}, 1})

    tml.set_shortcuts(0)
    user.press(32, 0xC0)
    equal({calls[5], tml.set_pause()}, {"  32 64 2", 1})
end)

test("handlers may come and go during a dispatch", function()
    local order = ""
    local first, second, third, late
    function first()
        order = order .. "1"
        tml.unregister_step(first)
        tml.unregister_step(third)
        tml.register_step(late)
    end
    function second()
        order = order .. "2"
        error({})
    end
    function third() order = order .. "3" end
    function late() order = order .. "L" end
    for _, step in ipairs({first, second, third}) do tml.register_step(step) end
    user.frames(2)
    equal(order, "122L")
    assert(user.lastLog():match("^table: "))
end)

test("each frame refreshes the fields, whatever a script did to their tables", function()
    local legacy, simulation = tml, sim
    equal({legacy.mousex, legacy.selectedl, legacy.brushx}, {0, ""})
    legacy.create(50, 50)
    legacy.mousex, simulation.NUM_PARTS = nil, nil
    for _, namespace in ipairs({legacy, simulation}) do setmetatable(namespace, {__newindex = error}) end
    _G.tml, _G.sim, _G.simulation = nil, nil, nil
    user.moveTo(30, 40)
    equal({legacy.mousex, legacy.mousey, legacy.selectedl, legacy.selectedr, simulation.NUM_PARTS},
          {30, 40, "DEFAULT_PT_DUST", "DEFAULT_PT_NONE", 1})
    assert(legacy.brushx > 0)
end)
