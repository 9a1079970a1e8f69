-- Finds every function that the program gives to scripts, and calls it with the worst arguments.
-- The test supplies `settle`, which closes whatever windows have opened.

local foreign = {}
for name in ([[_G bit cases coroutine debug io math os package socket string table user]]):gmatch("%S+") do
    foreign[_G[name]] = true
end

local numbers = {0 / 0, 1 / 0, -1 / 0, 1e300, 2 ^ 63, 2 ^ 32 + 1, 2 ^ 31, 2 ^ 31 - 1, 2 ^ 30, -2 ^ 31,
                 -1, -300, 0, 0.5, 255, 256, 612, 235007, 235008}
-- No text names a file outside the working directory.
local others = {"", "%s%n%d", "a\0b", "\b", "\15\1", ("\255long "):rep(200), true, false, {},
                {0 / 0, "x", {}, Name = {}, Weight = 1e300, Update = 1}, newproxy(),
                coroutine.create(function() end), function() error() end, io.stdout}
local hostile = {unpack(numbers)}
for _, value in ipairs(others) do hostile[#hostile + 1] = value end
local HOSTILE_COUNT = #hostile + 1 -- the last is nil

-- These get past the first checks, so that a hostile neighbour reaches the code behind them.
local plausible = {1, 1, 1, 2, 2, 2, 20, 20, 40, "dust", "type", "x", "Name", "Update", "Graphics", "state"}

-- Sound calls of the functions that chance seldom satisfies, to be spoilt one argument at a time.
local function idle() end
local examples = {
    ["elem.property"] = {{1, "Name", "x"}, {1, "Weight", 1}, {1, "Update", idle, 1}, {1, "Graphics", idle}},
    ["particle:__newindex"] = {{{}, "type", 1}, {{}, "x", 1}},
    ["sim.partProperty"] = {{0, "type", 1}, {0, "x", 1}},
    ["tml.el.*:__newindex"] = {{{id = 1}, "name", "x"}, {{id = 1}, "menusection", 1}, {{id = 1}, "enabled", 1}},
    ["tml.eltransition.*:__newindex"] = {{{value = 1}, "tempLowType", 1}},
    ["tml.element_func"] = {{idle, 1, 1}},
    ["tml.get_property"] = {{"type", 20, 20}},
    ["tml.graphics_func"] = {{idle, 1}},
    ["tml.set_property"] = {{"type", 1, 20, 20}, {"x", 1, 20, 20, 2, 2, "dust"}},
}

local MOST_ARGUMENTS = 12

-- Not math.random, which is among the targets.
local state = 1
local function below(limit)
    state = state * 16807 % 2147483647
    return state % limit
end

local function findTargets()
    local targets, seen = {}, {}
    local function add(name, call, owner)
        if type(call) ~= "function" or seen[call] or seen[name] then return end
        seen[call], seen[name] = true, true
        targets[#targets + 1] = {name = name, call = call, owner = owner}
    end
    local function sortedKeys(record)
        local keys = {}
        for key in pairs(record) do keys[#keys + 1] = key end
        table.sort(keys)
        return keys
    end
    local function addMetamethods(name, value, owner)
        for event, call in pairs(debug.getmetatable(value) or {}) do add(name .. ":" .. event, call, owner) end
    end
    local function search(name, record, depth)
        if type(record) ~= "table" or foreign[record] or seen[record] then return end
        seen[record] = true
        local isClass = rawget(record, "new")
        local function instance() return record(20, 20, 60, 20) end
        addMetamethods(name, record, function() return record end)
        if isClass then addMetamethods(name .. "()", instance(), instance) end
        for _, key in ipairs(sortedKeys(record)) do
            add(name .. "." .. key, record[key], isClass and instance)
            -- The tables of a catalogue are all alike, so they share a name.
            search(name .. "." .. (depth == 1 and key or "*"), record[key], depth + 1)
        end
        if isClass then plausible[#plausible + 1] = instance() end
    end
    for _, name in ipairs(sortedKeys(_G)) do search(name, _G[name], 1) end
    addMetamethods("particle", tml.parts[0])
    add("print", print)
    add("math.random", math.random)
    add("math.randomseed", math.randomseed)
    table.sort(targets, function(a, b) return a.name < b.name end)
    return targets
end

local function try(target, ...)
    user.waited(0)
    local succeeded, result = pcall(target.call, ...)
    assert(succeeded or type(result) == "string", target.name .. " failed without a message")
    -- It may be an iterator.
    if succeeded and type(result) == "function" then pcall(result) end
end

local function tryAll(target, arguments, length)
    if target.owner and below(8) > 0 then
        try(target, target.owner(), unpack(arguments, 1, length))
    else
        try(target, unpack(arguments, 1, length))
    end
end

local function tryUniform(target)
    for index = 1, HOSTILE_COUNT do
        local arguments = {}
        for place = 1, MOST_ARGUMENTS do arguments[place] = hostile[index] end
        tryAll(target, arguments, MOST_ARGUMENTS)
        tryAll(target, arguments, 1 + below(5))
    end
end

local function tryMixed(target, times)
    for _ = 1, times do
        local arguments, length = {}, below(below(2) == 0 and 5 or MOST_ARGUMENTS + 1)
        local choices = below(2) == 0 and 9 or #plausible
        for place = 1, length do
            if below(4) == 0 then
                arguments[place] = hostile[1 + below(choices == 9 and #numbers or HOSTILE_COUNT)]
            else
                arguments[place] = plausible[1 + below(choices)]
            end
        end
        tryAll(target, arguments, length)
    end
end

local function trySpoilt(target, example)
    for place = 1, #example do
        for index = 1, HOSTILE_COUNT do
            local arguments = {unpack(example)}
            arguments[place] = hostile[index]
            try(target, unpack(arguments, 1, #example))
        end
    end
end

local function layOut()
    settle()
    elem.loadDefault()
    sim.clearSim()
    tml.set_pause(0)
    for type = 1, 2 do sim.createBox(18 * type, 18, 18 * type + 4, 22, type, 0) end
end

-- Gives the set of the names that it found.
function sweep()
    local names = {}
    for _, target in ipairs(findTargets()) do
        names[target.name] = true
        layOut()
        for _, example in ipairs(examples[target.name] or {}) do trySpoilt(target, example) end
        tryUniform(target)
        tryMixed(target, 80)
        settle()
        user.frames()
    end
    return names
end

-- The same from the middle of the particle pass and of the drawing of a frame.
function sweepFromElements()
    local reached = 0
    local targets = findTargets()
    for _, target in ipairs(targets) do
        layOut()
        for _, attach in ipairs({tml.element_func, tml.graphics_func}) do
            attach(function()
                attach(nil, 1)
                reached = reached + 1
                tryMixed(target, 5)
            end, 1)
        end
        user.frames()
    end
    return reached > #targets
end

-- Each number into each field of definitions and particles, with frames to digest it.
function sweepFields()
    local fields = {}
    for name in pairs(elem.element(1)) do fields[#fields + 1] = name end
    table.sort(fields)
    for _, number in ipairs(numbers) do
        layOut()
        for row, name in ipairs(fields) do
            local id = elem.allocate("hostile", name)
            elem.element(id, elem.element(1 + row % 2))
            elem.element(id, {LowTemperature = row % 3 * 200, HighTemperature = 500 - row % 5 * 100,
                              LowPressure = row % 2, HighPressure = row % 2 - 1})
            elem.property(id, name, number)
            sim.createBox(50 + 4 * row, 50, 53 + 4 * row, 53, id, 0)
        end
        for type = 1, 172 do
            for row = 1, sim.FIELD_DCOLOUR do
                sim.partProperty(sim.partCreate(-1, 20 + 3 * type, 100 + row, type), row, number)
            end
        end
        tml.graphics_func(function()
            return 0, -1, number, number, number, number, number, number, number, number
        end, 2)
        for _, map in ipairs({"pressure", "velocityX", "ambientHeat", "gravMap"}) do sim[map](20, 12, 9, 9, number) end
        tml.newtonian_gravity(1)
        user.frames(3)
    end
end
