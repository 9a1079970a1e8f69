local RETURN, ESCAPE = 13, 27

-- Shows a window at (100, 100) that holds the widgets.
local function shown(...)
    local window = Window(100, 100, 200, 100)
    for _, widget in ipairs({...}) do window:addComponent(widget) end
    ui.showWindow(window)
    return window
end

test("constructors", function()
    equal({Button(3, 4):position()}, {3, 4})
    equal({Window():size()}, {10, 10})
    equal(Button:new(1, 2, 50, 16, "OK"):text(), "OK")
    equal({Button.new(7, 8):position()}, {8, 0})
    equal({Slider():steps(), ProgressBar(0, 0, 9, 9, 40, "Busy"):status()}, {10, "Busy"})
    assert(tostring(Label.new()):match("^Label %(0x%x+%)$") and getmetatable(Label()) == Label)
    raises("number expected", Textbox, "left")
end)

test("each property reads what was set, or refuses it", function()
    for _, row in ipairs({
        {Button, "text", "OK", refused = 5}, {Button, "enabled", false, refused = 0},
        {Label, "text", 5, "5", refused = {}}, {Label, "visible", false, refused = "no"},
        {Textbox, "text", "abc", refused = true}, {Textbox, "readonly", true, refused = 1},
        {Checkbox, "text", "On"}, {Checkbox, "checked", 0, true},
        {Slider, "value", 1000, 10}, {Slider, "steps", 3},
        {ProgressBar, "progress", 40}, {ProgressBar, "status", "Busy", refused = print},
    }) do
        local widget, method = row[1](), row[1][row[2]]
        equal(count(method(widget, row[3])), 0)
        if row.refused then raises("expected", method, widget, row.refused) end
        equal(method(widget), row[4] or row[3])
    end
    local label = Label()
    label:size(2 ^ 40, -2 ^ 40)
    raises("#2", label.size, label, 5)
    equal({label:size()}, {2 ^ 20, -2 ^ 20})
    raises("Button expected, got userdata", Button.position, label)
    raises("function expected", Button.action, Button())
    raises("Component expected, got number", ui.addComponent, 42)
    raises("Component expected", ui.addComponent, Window())
    raises("Window expected", ui.showWindow, label)
end)

test("widgets call back with themselves, though the script has let go of them", function()
    local heard = {}
    do
        local button, checkbox = Button(0, 0, 50, 16, "Go"), Checkbox(0, 20, 50, 16)
        local slider, textbox = Slider(0, 40, 106, 16), Textbox(0, 60, 100, 16)
        button:action(function(self) heard.button = self:text() end)
        checkbox:action(function(self, checked) heard.checkbox = {self:checked(), checked} end)
        slider:onValueChanged(function(self, value) heard.slider = {self:value(), value} end)
        textbox:onTextChanged(function(self) heard.textbox = self:text() end)
        shown(button, checkbox, slider, textbox)
        checkbox:checked(false)
        slider:value(2)
        textbox:text("a")
    end
    collectgarbage()
    equal(heard, {})
    for _, y in ipairs({105, 125, 145, 165}) do user.click(143, y) end
    user.type("b")
    equal(heard, {button = "Go", checkbox = {true, true}, slider = {4, 4}, textbox = "ab"})
end)

test("a callback that fails is logged, and stays until it is removed", function()
    local button, clicks = Button(50, 50, 50, 16), 0
    button:action(function()
        clicks = clicks + 1
        if clicks == 2 then button:action(nil) end
        error("click " .. clicks, 0)
    end)
    ui.addComponent(button)
    for _ = 1, 3 do user.click(60, 55) end
    equal({clicks, user.lastLog()}, {2, "click 2"})
end)

test("a widget joins one window, once", function()
    local label = Label(0, 0, 50, 16, "Here")
    ui.addComponent(label)
    local window = shown(label)
    window:removeComponent(label)
    assert(not user.shows("Here"))
    ui.closeWindow(window)
    assert(user.shows("Here"))
    ui.removeComponent(label)
    ui.addComponent(label)
    assert(not user.shows("Here"))
end)

test("a window's events", function()
    local window, heard = shown(), {}
    for name in pairs(Window) do
        if name:match("^on") then window[name](window, function(...) heard[name] = {...} end) end
    end
    user.moveTo(110, 120)
    user.click(115, 121, 3)
    user.wheel(115, 121, -1)
    user.press(RETURN)
    user.press(ESCAPE)
    user.type("A")
    ui.closeWindow(shown())
    equal({#heard.onTick, #heard.onMouseMove, heard.onMouseMove[2]}, {1, 4, 121})
    heard.onTick, heard.onMouseMove = nil, nil
    equal(heard, {
        onDraw = {}, onFocus = {}, onBlur = {}, onTryExit = {}, onTryOkay = {},
        onMouseDown = {115, 121, 3}, onMouseUp = {115, 121, 3}, onMouseWheel = {115, 121, -1},
        onKeyPress = {97, 65, false, false, false}, onKeyRelease = {97, 0, false, false, false},
    })
end)

test("a window is drawn over its frame and under its widgets", function()
    shown(Button(10, 10, 20, 20)):onDraw(function() gfx.fillRect(101, 100, 50, 50, 255, 0, 0) end)
    user.frames()
    equal({user.pixel(100, 100), user.pixel(101, 100), user.pixel(120, 120)}, {0xFFFFFF, 0xFF0000, 0})
end)

test("only its script closes a window, and only from the top", function()
    local lower, upper = shown(Label(0, 0, 50, 16, "Lower")), shown(Label(0, 0, 50, 16, "Upper"))
    ui.closeWindow(lower)
    ui.showWindow(upper)
    user.press(ESCAPE)
    user.click(5, 5)
    assert(user.shows("Upper"))
    upper:onTryExit(function() ui.closeWindow(upper) end)
    user.press(ESCAPE)
    assert(user.shows("Lower"))

    ui.showWindow(upper)
    ui.showWindow(lower)
    assert(user.shows("Lower"))
    ui.closeWindow(lower)
    user.click(5, 5)
    equal(tml.set_console(), 0)
end)

test("two windows that fight for the top end in an error", function()
    local first, second = shown(), Window()
    first:onBlur(function() ui.showWindow(first) end)
    second:onBlur(function() ui.showWindow(second) end)
    ui.showWindow(second)
    assert(user.lastLog():find("stack overflow"))
end)
