/*
 * Opens Lua's standard libraries, then puts the program's own generator behind `math.random` and
 * `math.randomseed` and adds `bit` and `socket`. The standard libraries have to come first,
 * because the later steps write into the `math` table and the table of loaded modules that they
 * create.
 */
#include "assets/SocketModule.h"
#include "scripting/Binding.h"
#include "scripting/Namespaces.h"
#include "util/Random.h"

#include <cmath>

extern "C" {
#include <lua-bitop.h>
// Its own header includes another, which is not installed.
int luaopen_socket_core(lua_State* L); // NOLINT(readability-identifier-naming)
}

namespace script {
namespace {

int Random(lua_State* L) {
    // The remainder keeps the share below 1, so the result cannot pass `high`: for random(6), a
    // share of 0.5 gives 1 + floor(3) = 4.
    const double share = static_cast<double>(rng::Next() % rng::Max) / rng::Max;
    const int arguments = lua_gettop(L);
    if (arguments == 0)
        return Push(L, share);
    if (arguments > 2)
        Raise(L, "wrong number of arguments");
    // Doubles, because `high - low + 1` could overflow an int when the interval is wide.
    const double low = arguments == 2 ? CheckInt(L, 1) : 1;
    const double high = CheckInt(L, arguments);
    luaL_argcheck(L, low <= high, arguments, "interval is empty");
    return Push(L, low + std::floor(share * (high - low + 1)));
}

int RandomSeed(lua_State* L) {
    luaL_checknumber(L, 1);
    rng::Seed(ReadWord(L, 1));
    return 0;
}

/// These share the simulation's generator, so that a script's seed repeats a whole run.
constexpr Function RandomFunctions[] = {{"random", Random}, {"randomseed", RandomSeed}};

void OpenSocket(lua_State* L) {
    // This is the table `require` looks in first, so "socket.core" must be there before the
    // module's Lua source runs.
    lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
    lua_pushcfunction(L, luaopen_socket_core);
    lua_call(L, 0, 1);
    lua_setfield(L, -2, "socket.core");

    const std::string_view module = assets::SocketModule;
    if (luaL_loadbuffer(L, module.data(), module.size(), "@builtin socket.lua") != 0)
        lua_error(L);
    lua_call(L, 0, 1);
    lua_pushvalue(L, -1);
    lua_setglobal(L, "socket");
    lua_setfield(L, -2, "socket");
}

} // namespace

void OpenLibraries(lua_State* L) {
    luaL_openlibs(L);
    lua_getglobal(L, "math");
    SetFunctions(L, RandomFunctions);
    lua_pushcfunction(L, luaopen_bit);
    lua_call(L, 0, 0);
    OpenSocket(L);
}

} // namespace script
