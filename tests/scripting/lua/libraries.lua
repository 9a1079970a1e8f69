test("bit and socket are there without a search for modules", function()
    package.path, package.cpath = "", ""
    equal(bit.band(0xFF0F, 0xFF), 15)
    assert(require("socket") == socket and require("socket.core").tcp)
    local server = assert(socket.bind("127.0.0.1", 0))
    local address, port = server:getsockname()
    local client = assert(socket.connect(address, port))
    client:send("hello\n")
    equal(server:accept():receive(), "hello")
    equal({socket.protect(function() socket.try(nil, "refused") end)()}, {nil, "refused"})
end)

test("random numbers keep to their ranges", function()
    local seen = {}
    for _ = 1, 200 do
        seen[math.random(-1, 1)], seen[math.random(2) * 10] = true, true
        assert(math.floor(math.random()) == 0)
    end
    equal(seen, {[-1] = true, [0] = true, [1] = true, [10] = true, [20] = true})
    raises("interval is empty", math.random, 0)
    raises("wrong number of arguments", math.random, 1, 2, 3)
end)
