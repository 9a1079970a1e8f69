// The tables of the script API. The interpreter opens them in this order, and each may leave
// values on the stack.
#pragma once

struct lua_State;

namespace script {

/// Lua's own, `bit` and `socket`.
void OpenLibraries(lua_State* L);
void OpenSimulation(lua_State* L);
void OpenInterface(lua_State* L);
void OpenWidgetClasses(lua_State* L);
void OpenRenderer(lua_State* L);
void OpenElements(lua_State* L);
void OpenVirtualMachine(lua_State* L);
void OpenGraphics(lua_State* L);
void OpenFileSystem(lua_State* L);
void OpenLegacyTable(lua_State* L);

// The large tables are made in several sources, which add to the table on top of the stack.

void AddParticleFunctions(lua_State* L);
void AddBlockFunctions(lua_State* L);
void AddPaintingFunctions(lua_State* L);

void AddLegacyParticleAccess(lua_State* L);
void AddLegacyElementAccess(lua_State* L);
void AddLegacyDrawingFunctions(lua_State* L);
/// Also replaces the global `print`.
void AddLegacyScreenFunctions(lua_State* L);
void AddLegacyFileFunctions(lua_State* L);

/// The fields of `tml` that name the tools of the left, the right and the middle button.
inline constexpr const char* SelectionFields[] = {"selectedl", "selectedr", "selecteda"};

} // namespace script
