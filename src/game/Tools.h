// The kinds of tool.
#pragma once

#include "game/Tool.h"

class GameModel;

/// Heat, air and gravity: its id indexes `Simulation::tools`.
class SimulationTool final : public Tool {
public:
    using Tool::Tool;

    void PaintAt(Simulation& sim, const Brush& brush, ui::Point at) override;
    void PaintLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to,
                   bool dragging) override;
    void PaintRect(Simulation& sim, const Brush& brush, ui::Point corner,
                   ui::Point opposite) override;
};

/// Its id is an element, with a creation value for the Game-of-Life types.
class ElementTool : public Tool {
public:
    using Tool::Tool;

    void PaintAt(Simulation& sim, const Brush& brush, ui::Point at) override;
    void PaintLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to,
                   bool dragging) override;
    void PaintRect(Simulation& sim, const Brush& brush, ui::Point corner,
                   ui::Point opposite) override;
    void PaintFill(Simulation& sim, const Brush& brush, ui::Point at) override;

private:
    virtual int PaintedType(const Brush& /*brush*/) const { return GetToolID(); }
};

/// The larger the brush, the longer the bolts of the coil that it paints.
class Element_TESC_Tool final : public ElementTool {
public:
    using ElementTool::ElementTool;

private:
    int PaintedType(const Brush& brush) const override;
};

/// Strikes once, as hard as the brush is large, and then rests for a while.
class Element_LIGH_Tool final : public Tool {
public:
    using Tool::Tool;

    void PaintAt(Simulation& sim, const Brush& brush, ui::Point at) override;

private:
    int nextUseFrame = 0;
};

/// Places one particle for each click.
class PlopTool final : public Tool {
public:
    using Tool::Tool;

    void ClickAt(Simulation& sim, const Brush& brush, ui::Point at) override;
};

class WallTool final : public Tool {
public:
    using Tool::Tool;

    int GetResolution() const override { return BlockSize; }
    void PaintAt(Simulation& sim, const Brush& brush, ui::Point at) override;
    /// The fan tool's line gesture, begun on a fan, aims that fan instead.
    void PaintLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to,
                   bool dragging) override;
    void PaintRect(Simulation& sim, const Brush& brush, ui::Point corner,
                   ui::Point opposite) override;
    void PaintFill(Simulation& sim, const Brush& brush, ui::Point at) override;
};

/// Blows the air under the brush at the start of a line towards its end.
class WindTool final : public Tool {
public:
    WindTool();

    void PaintLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to,
                   bool dragging) override;
};

/// Its id is a `DecoMode`. It paints in the model's decoration colour.
class DecorationTool final : public Tool {
public:
    DecorationTool(ToolInfo toolInfo, const GameModel& gameModel)
        : Tool(std::move(toolInfo)), model(gameModel) {}

    void PaintAt(Simulation& sim, const Brush& brush, ui::Point at) override;
    void PaintLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to,
                   bool dragging) override;
    void PaintRect(Simulation& sim, const Brush& brush, ui::Point corner,
                   ui::Point opposite) override;

private:
    const GameModel& model;
};

/// Gives the left button the element under the mouse, or while decorating takes the colour there.
class SampleTool final : public Tool {
public:
    explicit SampleTool(GameModel& gameModel);

    void PaintAt(Simulation& sim, const Brush& brush, ui::Point at) override;

private:
    GameModel& model;
};

/// Opens the property window.
class PropertyTool final : public Tool {
public:
    PropertyTool();

    void ClickAt(Simulation& sim, const Brush& brush, ui::Point at) override;
};

/// Opens the sign window, on the sign under the click or on a new one.
class SignTool final : public Tool {
public:
    static constexpr std::string_view Identifier = "DEFAULT_UI_SIGN";

    SignTool();

    void ClickAt(Simulation& sim, const Brush& brush, ui::Point at) override;
};
