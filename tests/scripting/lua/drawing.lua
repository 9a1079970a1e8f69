-- Left, top, width and height of what the function draws on a black screen.
local function extent(draw, ...)
    gfx.fillRect(0, 0, gfx.WIDTH, gfx.HEIGHT, 0, 0, 0)
    draw(...)
    local left, top, right, bottom = math.huge, math.huge, -1, -1
    -- Nothing here is drawn further than this from a corner.
    for _, corner in ipairs({{0, 0}, {gfx.WIDTH - 40, gfx.HEIGHT - 40}}) do
        for y = corner[2], corner[2] + 39 do
            for x = corner[1], corner[1] + 39 do
                if user.pixel(x, y) ~= 0 then
                    left, top = math.min(left, x), math.min(top, y)
                    right, bottom = math.max(right, x), math.max(bottom, y)
                end
            end
        end
    end
    return {left, top, right - left + 1, bottom - top + 1}
end

test("graphics: shapes", function()
    for _, row in ipairs({
        {gfx.drawRect, {10, 12, 9, 7}, filled = false}, {gfx.fillRect, {10, 12, 9, 7}, filled = true},
        {gfx.drawCircle, {14, 15, -4, 3}, filled = false}, {gfx.fillCircle, {14, 15, 4, -3}, filled = true},
        {gfx.drawLine, {10, 12, 18, 18}, filled = true},
    }) do
        equal(extent(row[1], unpack(row[2])), {10, 12, 9, 7})
        equal(user.pixel(14, 15) ~= 0, row.filled)
    end
    gfx.fillRect(0, 0, 10, 10, 300, -5, 128)
    equal(user.pixel(9, 9), 0xFF0080)
end)

test("text", function()
    equal({gfx.textSize("")}, {0, 10})
    equal({gfx.textSize("\nHH\n")}, {tml.textwidth("HH") + 1, 34})
    local drawn = extent(gfx.drawText, 10, 12, "HH")
    equal({drawn[1], drawn[3]}, {10, tml.textwidth("HH")})
    equal(extent(tml.drawtext, 10, 12, "HH"), drawn)
end)

test("tml: outlines include both corners, and fills neither", function()
    equal(extent(tml.drawrect, 5, 6), {5, 6, 11, 11})
    equal(extent(tml.fillrect, 5, 6), {6, 7, 9, 9})
    equal(extent(tml.drawline, -5, -5), {0, 0, 11, 11})
    equal(extent(tml.drawpixel, 628, 423), {628, 423, 1, 1})
    equal(extent(tml.fillrect, -1, -1, 10, 10), {0, 0, 9, 9})
    equal(extent(tml.drawrect, 620, 400, 20, 2 ^ 31), {620, 400, 9, 24})
    equal(user.pixel(628, 410), 0xFFFFFF)
    raises("Screen coordinates out of range (629,0)", tml.drawpixel, 629, 0)
    raises("Screen coordinates out of range (629,1)", tml.fillrect, 628, 0, 5, 5)
end)

test("renderer: modes", function()
    ren.renderModes({ren.RENDER_EFFE, 0xFF00F270, "no number"})
    ren.displayModes({ren.DISPLAY_WARP})
    equal({ren.renderModes(), ren.displayModes()}, {{-16715152, -16715152, 0}, {16}})
    raises("table expected", ren.displayModes, nil)
    raises("number expected", ren.colourMode, "4")
    ren.colorMode(ren.COLOUR_GRAD)
    equal(ren.colourMode(), 4)
end)

test("renderer: nil is an argument too", function()
    ren.grid(nil)
    ren.debugHUD(nil)
    ren.decorations(nil)
    equal({ren.grid(), ren.debugHUD(), ren.decorations()}, {-1, 1, false})
    ren.grid(2 ^ 30)
    ren.debugHUD(0)
    ren.decorations(0)
    user.frames()
    equal({ren.grid(), ren.debugHUD(), ren.decorations()}, {2 ^ 30, 0, true})
end)

test("tml: display modes", function()
    for mode, display in pairs({[-1] = ren.DISPLAY_AIRC, [10] = ren.DISPLAY_AIRC, [1] = ren.DISPLAY_AIRP}) do
        ren.displayModes({})
        tml.display_mode(mode)
        equal(ren.displayModes(), {display})
    end
    raises("Invalid display mode", tml.display_mode, 11)
    raises("Invalid display mode", tml.display_mode, -2)
end)

test("tml: switches of the screen", function()
    for name, value in pairs({hud = 0, active_menu = 14, decorations_enable = 0, set_console = 1, setfpscap = 2}) do
        local before = tml[name]()
        assert(before ~= value, name)
        tml[name](value)
        equal(tml[name](), value)
        tml[name](before)
        equal(tml[name](), before)
    end
    raises("Invalid menu", tml.active_menu, 15)
    raises("fps cap too small", tml.setfpscap, 1)
    raises("setdebug: Deprecated", tml.setdebug)
    print(1, nil, true, "a")
    equal(user.lastLog(), "1, nil, true, a")
end)
