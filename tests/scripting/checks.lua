-- What the Lua tests are written with.

cases = {}

-- Declares a case. Each runs in a game of its own, in which no frame has passed.
function test(name, body)
    cases[#cases + 1] = {name = name, body = body}
end

local function show(value)
    if type(value) == "string" then return ("%q"):format(value) end
    if type(value) ~= "table" then return tostring(value) end
    local entries = {}
    for key, entry in pairs(value) do entries[#entries + 1] = show(key) .. "=" .. show(entry) end
    table.sort(entries)
    return "{" .. table.concat(entries, ", ") .. "}"
end

-- Tables are compared by their contents.
function equal(got, wanted)
    if show(got) ~= show(wanted) then error("got " .. show(got) .. ", not " .. show(wanted), 2) end
end

-- Equal as far as a float can tell.
function near(got, wanted)
    if not (math.abs(got - wanted) <= 1e-6 * math.max(1, math.abs(wanted))) then
        error("got " .. got .. ", not about " .. wanted, 2)
    end
end

-- How many values it was given, which tells nil from nothing.
function count(...)
    return select("#", ...)
end

-- The call must fail with a message that contains the text.
function raises(text, call, ...)
    local succeeded, message = pcall(call, ...)
    if succeeded then error("no error, but wanted " .. show(text), 2) end
    if not message:find(text, 1, true) then
        error("raised " .. show(message) .. ", not " .. show(text), 2)
    end
end
