// `simulation`: painting elements, walls, simulation tools and decoration as the player does.
#include "game/GameModel.h"
#include "scripting/Binding.h"
#include "scripting/Fields.h"
#include "scripting/Namespaces.h"
#include "scripting/ScriptContext.h"
#include "simulation/Brush.h"
#include "simulation/Simulation.h"

#include <algorithm>

namespace script {
namespace {

constexpr int MaxScriptRadius = 1000;
constexpr int DefaultRadius = 5;

// A missing cell becomes (-1, -1), which lies off the field, so it cannot be mistaken for a real
// cell such as (0, 0).
ui::Point OptCell(lua_State* L, int first) {
    return OptPoint(L, first, {-1, -1});
}

// Both halves are clamped after the fallback is applied: -3 becomes 0 and 5000 becomes 1000.
ui::Point OptRadius(lua_State* L, int first, int fallback = DefaultRadius) {
    const ui::Point radius = OptPoint(L, first, {fallback, fallback});
    return {std::clamp(radius.X, 0, MaxScriptRadius), std::clamp(radius.Y, 0, MaxScriptRadius)};
}

// Falls back on the tool the player has selected for the left button, so the same call can paint
// different things as the selection changes.
int OptElement(lua_State* L, int argument) {
    return OptInt(L, argument, Context().model.CurrentTool(LeftTool).GetToolID());
}

// Falls back on the replace flags currently set in the simulation.
int OptFlags(lua_State* L, int argument) {
    return OptInt(L, argument, Context().simulation.replaceFlags);
}

int OptTool(lua_State* L, int argument) {
    const int tool = OptInt(L, argument, TOOL_HEAT);
    // The range test relies on the tool ids running from 0 without gaps and on `TOOL_WIND` being
    // the highest; a tool added after it needs this bound moved.
    if (tool < 0 || tool > TOOL_WIND)
        Raise(L, "Invalid tool id '%d'", tool);
    return tool;
}

float OptStrength(lua_State* L, int argument) {
    // An absent or nil argument gives 1; another value that is not a number raises a Lua error.
    return static_cast<float>(luaL_optnumber(L, argument, 1));
}

/// One of the player's brushes, at the script's radius for as long as this lives.
class BorrowedBrush {
public:
    // The brush is the model's own object, not a copy, so its radius has to be saved before it is
    // changed. That works because `brush` is declared before `playersRadius`: members are
    // initialised in declaration order.
    BorrowedBrush(lua_State* L, int idArgument, ui::Point radius)
        : brush(OptBrush(L, idArgument)), playersRadius(brush.GetRadius()) {
        brush.SetRadius(radius);
    }
    BorrowedBrush(const BorrowedBrush&) = delete;
    BorrowedBrush& operator=(const BorrowedBrush&) = delete;
    ~BorrowedBrush() { brush.SetRadius(playersRadius); }

    // The pointer should not be kept beyond this object, as the brush then has the player's radius
    // again.
    const Brush* Get() const { return &brush; }

private:
    // Static, because it runs in the initialiser list, before the object's own members exist. An
    // id outside the list raises an error instead of indexing it.
    static Brush& OptBrush(lua_State* L, int argument) {
        const auto& brushes = Context().model.Brushes();
        const int id = OptInt(L, argument);
        if (id < 0 || id >= std::ssize(brushes))
            Raise(L, "Invalid brush id '%d'", id);
        return *brushes[id];
    }

    Brush& brush;
    ui::Point playersRadius;
};

/// Arguments 1 to 4: the ends of a line, or the corners of a box.
struct Ends {
    explicit Ends(lua_State* L) : from(OptCell(L, 1)), to(OptCell(L, 3)) {}

    // Callers unpack this struct as `[from, to]`, which goes by declaration order, so swapping the
    // two fields would silently reverse lines.
    ui::Point from;
    ui::Point to;
};

int CreateParts(lua_State* L) {
    const ui::Point at = OptCell(L, 1);
    const ui::Point radius = OptRadius(L, 3);
    const int type = OptElement(L, 5);
    const BorrowedBrush brush(L, 6, radius);
    Context().simulation.CreateParts(at.X, at.Y, type, brush.Get(), OptFlags(L, 7));
    // Gives 0 whatever the simulation did; its result is not passed on.
    return Push(L, 0);
}

int CreateLine(lua_State* L) {
    const auto [from, to] = Ends(L);
    const ui::Point radius = OptRadius(L, 5);
    const int type = OptElement(L, 7);
    const BorrowedBrush brush(L, 8, radius);
    Context().simulation.CreateLine(from.X, from.Y, to.X, to.Y, type, brush.Get(), OptFlags(L, 9));
    return 0;
}

int CreateBox(lua_State* L) {
    const auto [from, to] = Ends(L);
    // A box takes no radius or brush, so the element follows the corners directly at 5 and the
    // flags are at 6.
    const int type = OptElement(L, 5);
    Context().simulation.CreateBox(from.X, from.Y, to.X, to.Y, type, OptFlags(L, 6));
    return 0;
}

int FloodParts(lua_State* L) {
    const ui::Point at = OptCell(L, 1);
    const int type = OptElement(L, 3);
    const int match = OptInt(L, 4, MatchStart);
    // Unlike `CreateParts`, this hands the simulation's own result to the script.
    return Push(L, Context().simulation.FloodParts(at.X, at.Y, type, match, OptFlags(L, 5)));
}

int CreateWalls(lua_State* L) {
    const ui::Point at = OptCell(L, 1);
    // Walls fall back on a radius of 0, not on the 5 used for elements, tools and decoration.
    const ui::Point radius = OptRadius(L, 3, 0);
    Context().simulation.CreateWalls(at.X, at.Y, radius.X, radius.Y, OptWall(L, 5, WL_WALL));
    return Push(L, 1);
}

int CreateWallLine(lua_State* L) {
    const auto [from, to] = Ends(L);
    const ui::Point radius = OptRadius(L, 5, 0);
    const int wall = OptWall(L, 7, WL_WALL);
    Context().simulation.CreateWallLine(from.X, from.Y, to.X, to.Y, radius.X, radius.Y, wall);
    return 0;
}

int CreateWallBox(lua_State* L) {
    const auto [from, to] = Ends(L);
    Context().simulation.CreateWallBox(from.X, from.Y, to.X, to.Y, OptWall(L, 5, WL_WALL));
    return 0;
}

int FloodWalls(lua_State* L) {
    const ui::Point at = OptCell(L, 1);
    const int wall = OptWall(L, 3, WL_WALL);
    return Push(L, Context().simulation.FloodWalls(at.X, at.Y, wall, OptInt(L, 4, MatchStart)));
}

// Wind needs a direction, so only a line applies it.

int ToolBrush(lua_State* L) {
    const ui::Point at = OptCell(L, 1);
    const ui::Point radius = OptRadius(L, 3);
    // The tool id is checked before wind is singled out, so a bad id still raises an error. For
    // wind, the brush and strength arguments are not even read, and the script gets 0 as usual.
    if (const int tool = OptTool(L, 5); tool != TOOL_WIND) {
        const BorrowedBrush brush(L, 6, radius);
        Context().simulation.ToolBrush(at.X, at.Y, tool, brush.Get(), OptStrength(L, 7));
    }
    return Push(L, 0);
}

int ToolLine(lua_State* L) {
    const auto [from, to] = Ends(L);
    const ui::Point radius = OptRadius(L, 5);
    const int tool = OptTool(L, 7);
    const BorrowedBrush brush(L, 8, radius);
    const float strength = OptStrength(L, 9);
    Simulation& sim = Context().simulation;
    // Wind is not drawn by `Simulation::ToolLine` but by the interface's own tool, looked up by
    // its identifier. The strength is not passed on to it, and if no such tool is found the call
    // does nothing.
    if (tool != TOOL_WIND)
        sim.ToolLine(from.X, from.Y, to.X, to.Y, tool, brush.Get(), strength);
    else if (Tool* wind = Context().model.FindTool("DEFAULT_UI_WIND"))
        wind->PaintLine(sim, *brush.Get(), from, to, false);
    return 0;
}

int ToolBox(lua_State* L) {
    const auto [from, to] = Ends(L);
    const int tool = OptTool(L, 5);
    // Wind returns 0 without touching the field, whereas any other tool returns no value.
    if (tool == TOOL_WIND)
        return Push(L, 0);
    Context().simulation.ToolBox(from.X, from.Y, to.X, to.Y, tool, OptStrength(L, 6));
    return 0;
}

int DecoBrush(lua_State* L) {
    const ui::Point at = OptCell(L, 1);
    const ui::Point radius = OptRadius(L, 3);
    const Rgba colour = OptColour(L, 5);
    // The colour takes up four arguments, 5 to 8, which puts the mode at 9 and the brush at 10.
    const int mode = OptInt(L, 9, DECO_DRAW);
    const BorrowedBrush brush(L, 10, radius);
    Context().simulation.DecoBrush(at.X, at.Y, colour, mode, brush.Get());
    return 0;
}

int DecoLine(lua_State* L) {
    const auto [from, to] = Ends(L);
    const ui::Point radius = OptRadius(L, 5);
    const Rgba colour = OptColour(L, 7);
    const int mode = OptInt(L, 11, DECO_DRAW);
    const BorrowedBrush brush(L, 12, radius);
    Context().simulation.DecoLine(from.X, from.Y, to.X, to.Y, colour, mode, brush.Get());
    return 0;
}

// Keeps the argument positions of `DecoLine`: corners at 1 to 4, radius at 5 and 6, colour at 7 to
// 10, mode at 11.
int DecoBox(lua_State* L) {
    const auto [from, to] = Ends(L);
    OptRadius(L, 5); // A box has no use for it, but scripts pass one.
    const Rgba colour = OptColour(L, 7);
    Context().simulation.DecoBox(from.X, from.Y, to.X, to.Y, colour, OptInt(L, 11, DECO_DRAW));
    return 0;
}

/// Unlike a particle's `dcolour`, it reads as unsigned.
int DecoColour(lua_State* L) {
    GameModel& model = Context().model;
    // A double holds every 32-bit value exactly, so opaque red reads as 4294901760, which would
    // not fit a signed 32-bit integer.
    return Property(L, static_cast<double>(Rgba(model.DecorationColour()).ToArgb()), [&] {
        constexpr std::uint32_t OpaqueRed = 0xFFFF0000;
        // A single argument is the whole colour packed as ARGB; any other count is read as
        // separate channels starting at argument 1.
        const bool packed = lua_gettop(L) == 1;
        model.SetDecorationColour(packed ? Rgba::FromArgb(OptWord(L, 1, OpaqueRed))
                                         : OptColour(L, 1));
    });
}

constexpr Function Functions[] = {
    {"createParts", CreateParts},
    {"createLine", CreateLine},
    {"createBox", CreateBox},
    {"floodParts", FloodParts},
    {"createWalls", CreateWalls},
    {"createWallLine", CreateWallLine},
    {"createWallBox", CreateWallBox},
    {"floodWalls", FloodWalls},
    {"toolBrush", ToolBrush},
    {"toolLine", ToolLine},
    {"toolBox", ToolBox},
    {"decoBrush", DecoBrush},
    {"decoLine", DecoLine},
    {"decoBox", DecoBox},
    {"decoColour", DecoColour},
    {"decoColor", DecoColour},
};

} // namespace

void AddPaintingFunctions(lua_State* L) {
    SetFunctions(L, Functions);
}

} // namespace script
