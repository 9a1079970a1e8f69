/*
 * Turns the user's gestures (a dab, a line, a rectangle, a fill or a click) into edits of the
 * simulation. Most of the methods only pass the coordinates on with the tool's id, which each kind
 * of tool reads in its own way. The element tools send their edits through `PaintedType`, so a
 * kind whose result depends on the brush overrides that alone. Two tools meet in the model:
 * sampling can set the decoration colour there, and the decoration tool reads it again for each
 * stroke.
 */
#include "game/Tools.h"

#include "game/GameModel.h"
#include "graphics/Glyphs.h"
#include "renderer/Renderer.h"
#include "simulation/Simulation.h"
#include "simulation/Walks.h"

namespace {

// Both radii count, so a brush of radius 5 by 3 gives 8 and one of radius 0 gives 0.
int RadiusSum(const Brush& brush) {
    return brush.GetRadius().X + brush.GetRadius().Y;
}

/// Gives every fan block that is joined to the one at `at` the same velocity.
void AimFan(Simulation& sim, ui::Point at, Vec2 velocity) {
    // The flood walks the wall grid, not the cells, so the position is divided by `BlockSize`
    // first. The maps are indexed row first, as `[y][x]`.
    Flood(
        at / BlockSize, AllBlocks, [&](int x, int y) { return sim.wallMap[y][x] == WL_FAN; },
        [&](int x, int y) {
            sim.fanVx[y][x] = velocity.X;
            sim.fanVy[y][x] = velocity.Y;
        });
}

Vec2 Scaled(ui::Point offset, float factor) {
    return {factor * static_cast<float>(offset.X), factor * static_cast<float>(offset.Y)};
}

struct ColouredGlyph {
    char glyph;
    Rgba colour;
};

/// Black inside a grey ring, with one glyph over another in the middle.
ImageBuffer FramedIcon(int width, int height, ColouredGlyph under, ColouredGlyph over) {
    constexpr Rgba Ring{159, 159, 159};
    constexpr int HalfGlyph = 5;

    ImageBuffer icon(width, height);
    icon.DrawRect(0, 0, width, height, Ring);
    // Both glyphs get the same corner, 5 pixels left of and above the centre: an icon 26 wide puts
    // them at 13 - 5 = 8. The order matters, as the second is blended over the first.
    const int x = width / 2 - HalfGlyph;
    const int y = height / 2 - HalfGlyph;
    icon.SetCharacter(x, y, under.glyph, under.colour);
    icon.BlendCharacter(x, y, over.glyph, over.colour);
    return icon;
}

ImageBuffer SampleIcon(int /*toolId*/, int width, int height) {
    return FramedIcon(width, height, {glyph::Pipette, White},
                      {glyph::PipetteSample, {100, 180, 255}});
}

ImageBuffer SignIcon(int /*toolId*/, int width, int height) {
    return FramedIcon(width, height, {glyph::SignFill, {32, 64, 128}}, {glyph::SignOutline, White});
}

/// Null when there is none.
Tool* ToolThatPaints(const Particle& part, const GameModel& model) {
    // Other elements are found by type alone. The Game-of-Life types share one element and differ
    // in `ctype`, so their tool is the one whose id packs both values.
    if (part.type != PT_LIFE)
        return part.type == PT_NONE ? nullptr : model.FindElementTool(part.type);

    // Scripts can move the element itself into this menu, ahead of its first type.
    Tool* last = nullptr;
    // The loop runs on after a match, so where two entries have the same id the later one wins.
    // Without a match the result stays null.
    for (const auto& tool : model.MenuList()[SC_LIFE].GetToolList())
        if (tool->GetToolID() == WithCreationValue(PT_LIFE, part.ctype))
            last = tool.get();
    return last;
}

} // namespace

void SimulationTool::PaintAt(Simulation& sim, const Brush& brush, ui::Point at) {
    sim.ToolBrush(at.X, at.Y, GetToolID(), &brush, GetStrength());
}

void SimulationTool::PaintLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to,
                               bool /*dragging*/) {
    sim.ToolLine(from.X, from.Y, to.X, to.Y, GetToolID(), &brush, GetStrength());
}

void SimulationTool::PaintRect(Simulation& sim, const Brush& /*brush*/, ui::Point corner,
                               ui::Point opposite) {
    // A rectangle is given by its two corners, so the size and shape of the brush play no part.
    sim.ToolBox(corner.X, corner.Y, opposite.X, opposite.Y, GetToolID(), GetStrength());
}

void ElementTool::PaintAt(Simulation& sim, const Brush& brush, ui::Point at) {
    sim.CreateParts(at.X, at.Y, PaintedType(brush), &brush);
}

void ElementTool::PaintLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to,
                            bool /*dragging*/) {
    sim.CreateLine(from.X, from.Y, to.X, to.Y, PaintedType(brush), &brush);
}

void ElementTool::PaintRect(Simulation& sim, const Brush& brush, ui::Point corner,
                            ui::Point opposite) {
    sim.CreateBox(corner.X, corner.Y, opposite.X, opposite.Y, PaintedType(brush));
}

void ElementTool::PaintFill(Simulation& sim, const Brush& brush, ui::Point at) {
    sim.FloodParts(at.X, at.Y, PaintedType(brush));
}

// The charge travels in the id as the creation value. A brush of radius 5 by 5 gives 10 * 4 + 7 =
// 47, and one of radius 0 still gives 7.
int Element_TESC_Tool::PaintedType(const Brush& brush) const {
    constexpr int ChargePerRadius = 4;
    constexpr int LeastCharge = 7;
    return WithCreationValue(PT_TESC, RadiusSum(brush) * ChargePerRadius + LeastCharge);
}

// A strike sets the life, the heat and the rest from the brush. Radius 10 by 10 gives life 20,
// temperature 3000 and a rest of 5 frames; radius 40 by 40 is cut from 80 to 55, which gives 8250
// and 13 frames.
void Element_LIGH_Tool::PaintAt(Simulation& sim, const Brush& brush, ui::Point at) {
    constexpr int LongestLife = 55;
    constexpr float KelvinPerLife = 150;

    if (sim.frameCount < nextUseFrame)
        return;
    // A negative index means that no particle was made. Leaving here keeps it from indexing
    // `parts`, and as `nextUseFrame` is not yet moved, a failed strike costs no rest.
    const int index = sim.PartCreate(CREATE_BY_BRUSH, at.X, at.Y, PT_LIGH);
    if (index < 0)
        return;
    Particle& bolt = sim.parts[index];
    bolt.life = std::min(RadiusSum(brush), LongestLife);
    bolt.temp = static_cast<float>(bolt.life) * KelvinPerLife;
    const int restingFrames = bolt.life / 4; // a quarter of the bolt's life
    nextUseFrame = sim.frameCount + restingFrames;
}

// The brush is ignored: whatever its size, a click asks for one particle.
void PlopTool::ClickAt(Simulation& sim, const Brush& /*brush*/, ui::Point at) {
    sim.PartCreate(CREATE_BY_BRUSH, at.X, at.Y, GetToolID());
}

void WallTool::PaintAt(Simulation& sim, const Brush& brush, ui::Point at) {
    sim.CreateWalls(at.X, at.Y, 1, 1, GetToolID(), &brush);
}

void WallTool::PaintLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to,
                         bool dragging) {
    constexpr float FanSpeedPerCell = 0.005f;

    // `InField` must come first, because a line may begin outside the field, where the wall map
    // has no entry to read.
    const bool beginsOnFan =
        InField(from.X, from.Y) && sim.wallMap.AtCell(from.X, from.Y) == WL_FAN;
    if (!dragging && GetToolID() == WL_FAN && beginsOnFan)
        AimFan(sim, from, Scaled(to - from, FanSpeedPerCell * GetStrength()));
    else
        sim.CreateWallLine(from.X, from.Y, to.X, to.Y, 1, 1, GetToolID(), &brush);
}

void WallTool::PaintRect(Simulation& sim, const Brush& /*brush*/, ui::Point corner,
                         ui::Point opposite) {
    sim.CreateWallBox(corner.X, corner.Y, opposite.X, opposite.Y, GetToolID());
}

void WallTool::PaintFill(Simulation& sim, const Brush& /*brush*/, ui::Point at) {
    // Streamlines are left out of filling, so a fill with that tool does nothing.
    if (GetToolID() != WL_STREAMLINE)
        sim.FloodWalls(at.X, at.Y, GetToolID());
}

WindTool::WindTool()
    : Tool({.name = "WIND",
            .description = "Creates air movement.",
            .colour = 0x404040,
            .identifier = "DEFAULT_UI_WIND"}) {}

void WindTool::PaintLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to,
                         bool dragging) {
    // A freehand stroke pushes five times as hard for its length as a straight line: at strength
    // 1, 50 cells add 0.5 while dragging and 0.1 otherwise.
    const float speedPerCell = dragging ? 0.01f : 0.002f;
    const Vec2 gust = Scaled(to - from, speedPerCell * GetStrength());
    // The brush is walked at `from` only, and `to` serves just for direction and length. The gust
    // is added to the velocity already there, so repeated strokes build up.
    WalkBrush(&brush, from, [&](int x, int y) {
        sim.air.velocityX.AtCell(x, y) += gust.X;
        sim.air.velocityY.AtCell(x, y) += gust.Y;
    });
}

void DecorationTool::PaintAt(Simulation& sim, const Brush& brush, ui::Point at) {
    sim.DecoBrush(at.X, at.Y, model.DecorationColour(), GetToolID(), &brush);
}

void DecorationTool::PaintLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to,
                               bool /*dragging*/) {
    sim.DecoLine(from.X, from.Y, to.X, to.Y, model.DecorationColour(), GetToolID(), &brush);
}

void DecorationTool::PaintRect(Simulation& sim, const Brush& /*brush*/, ui::Point corner,
                               ui::Point opposite) {
    sim.DecoBox(corner.X, corner.Y, opposite.X, opposite.Y, model.DecorationColour(), GetToolID());
}

SampleTool::SampleTool(GameModel& gameModel)
    : Tool({.name = "SMPL",
            .description = "Sample an element on the screen.",
            .identifier = "DEFAULT_UI_SAMPLE",
            .icon = &SampleIcon}),
      model(gameModel) {}

void SampleTool::PaintAt(Simulation& sim, const Brush& /*brush*/, ui::Point at) {
    // With the colour selector open the renderer's sampled colour is taken and `at` is not used.
    // The early return keeps the active tool as it was.
    if (model.ColourSelectorVisible()) {
        model.SetDecorationColour(Rgba::FromPixel(model.GetRenderer().sampledColour));
        return;
    }
    // The two maps below are indexed directly, so a point outside the field has to be turned away
    // first.
    if (!InField(at.X, at.Y))
        return;
    // An energy particle is preferred to an ordinary one in the same cell. If the cell is empty,
    // or no tool paints what is there, the active tool stays.
    const MapEntry energy = sim.energyMap[at.Y][at.X];
    if (const MapEntry entry = energy ? energy : sim.pmap[at.Y][at.X])
        if (Tool* tool = ToolThatPaints(sim.parts[entry.Index()], model))
            model.SetActiveTool(LeftTool, *tool);
}

PropertyTool::PropertyTool()
    : Tool({.name = "PROP",
            .description = "Property Edit. Click to alter the properties of elements in the field.",
            .colour = 0xFEA900,
            .identifier = "DEFAULT_UI_PROPERTY"}) {}

SignTool::SignTool()
    : Tool({.name = "SIGN",
            .description = "Sign. Displays text. Click on a sign to edit it or anywhere else to "
                           "place a new one.",
            .identifier = std::string(Identifier),
            .icon = &SignIcon}) {}
