local function write(path, content)
    local file = assert(io.open(path, "wb"))
    file:write(content)
    file:close()
end

local function read(path)
    local file = assert(io.open(path, "rb"))
    return file:read("*a"), file:close()
end

test("files and folders", function()
    equal({fs.makeDirectory("d"), fs.makeDirectory("d"), fs.list("d")}, {true, false, {}})
    write("a", "")
    equal({fs.move("a", "d/b"), fs.exists("a"), fs.list("d")}, {true, false, {"b"}})
    equal({fs.isFile("d/b"), fs.isDirectory("d/b"), fs.isFile("d"), fs.isDirectory("d")},
          {true, false, false, true})
    equal({fs.removeDirectory("d"), fs.removeFile("d"), fs.removeDirectory("d/b")}, {false, false, false})
    equal({fs.removeFile("d/b"), fs.removeDirectory("d"), fs.list("d")}, {true, true})
    for name, operation in pairs(fs) do
        if name == "list" then equal(count(operation()), 1) else equal(operation(), false) end
    end
end)

test("a copy arrives whole, or leaves the destination alone", function()
    write("a", "one\0two")
    assert(fs.copy("a", "b"))
    fs.makeDirectory("folder")
    for _, source in ipairs({"missing", "folder", "./b"}) do equal(fs.copy(source, "b"), false) end
    equal(read("b"), "one\0two")
    equal({fs.copy("missing", "c"), fs.exists("c"), fs.copy("a", "folder")}, {false, false, false})

    write("empty", "")
    os.execute("ln -s b link")
    assert(fs.copy("empty", "link"))
    equal(read("b"), "")
end)

test("screenshots are numbered from 0", function()
    write("screenshot_000000.png", "an earlier one")
    tml.screenshot()
    tml.screenshot(1)
    for number, width in pairs({[0] = 612, 629}) do
        local high, low = read(("screenshot_%06d.png"):format(number)):byte(19, 20)
        equal(high * 256 + low, width)
    end
end)
