#pragma once

#include "graphics/ImageBuffer.h"
#include "util/Point.h"

#include <optional>
#include <string>

class Brush;
class Simulation;

/// The places of the active tools: one for each mouse button, and the element that replace mode
/// works on.
enum ToolSelection : int { LeftTool, RightTool, MiddleTool, ReplaceTool };
inline constexpr int ToolSelectionCount = ReplaceTool + 1;

using ToolIconFunc = ImageBuffer (*)(int toolId, int width, int height);

/// What a tool applies, and how its button looks.
struct ToolInfo {
    int id = 0; ///< an element, a wall, a simulation tool or a decoration mode
    std::string name{};
    std::string description{};
    Pixel colour = 0;
    std::string identifier{}; ///< such as "DEFAULT_PT_DUST"; it outlasts a rebuild of the menus
    ToolIconFunc icon = nullptr;
};

/// What the mouse applies to the field, at positions in cells that may lie outside it. This class
/// applies nothing: without arguments it stands for an empty selection.
class Tool {
public:
    Tool() = default;
    explicit Tool(ToolInfo toolInfo) : info(std::move(toolInfo)) {}
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;
    virtual ~Tool() = default;

    int GetToolID() const { return info.id; }
    const std::string& GetName() const { return info.name; }
    const std::string& GetDescription() const { return info.description; }
    const std::string& GetIdentifier() const { return info.identifier; }
    /// Of its button.
    Rgba GetColour() const { return Rgba::FromPixel(info.colour); }
    /// None when the button shows the name instead.
    std::optional<ImageBuffer> MakeIcon(int width, int height) const {
        return info.icon ? std::optional(info.icon(info.id, width, height)) : std::nullopt;
    }

    /// An element or a Game-of-Life type.
    bool IsElement() const { return IdentifierHas("DEFAULT_PT_"); }
    bool IsSimulationTool() const { return IdentifierHas("DEFAULT_TOOL_"); }
    bool IsWind() const { return IdentifierHas("DEFAULT_UI_WIND"); }

    /// The side, in cells, of the smallest thing it paints.
    virtual int GetResolution() const { return 1; }
    float GetStrength() const { return strength; }
    void SetStrength(float factor) { strength = factor; }

    /// Once, where a freehand stroke ends.
    virtual void ClickAt(Simulation& /*sim*/, const Brush& /*brush*/, ui::Point /*at*/) {}
    virtual void PaintAt(Simulation& /*sim*/, const Brush& /*brush*/, ui::Point /*at*/) {}
    /// `dragging` tells a piece of a freehand stroke from the line gesture.
    virtual void PaintLine(Simulation& /*sim*/, const Brush& /*brush*/, ui::Point /*from*/,
                           ui::Point /*to*/, bool /*dragging*/) {}
    virtual void PaintRect(Simulation& /*sim*/, const Brush& /*brush*/, ui::Point /*corner*/,
                           ui::Point /*opposite*/) {}
    virtual void PaintFill(Simulation& /*sim*/, const Brush& /*brush*/, ui::Point /*at*/) {}

private:
    bool IdentifierHas(std::string_view mark) const {
        return info.identifier.find(mark) != std::string::npos;
    }

    ToolInfo info;
    float strength = 1.0f;
};
