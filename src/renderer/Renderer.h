#pragma once

#include "graphics/ImageBuffer.h"
#include "renderer/FireMap.h"
#include "renderer/RenderModes.h"

#include <bitset>
#include <functional>
#include <optional>

class Graphics;
struct PlacedParticle;

/// Draws a simulation onto a surface of the window's size. A frame is `ClearScreen`, `RenderFrame`,
/// whatever else the caller wants magnified by the zoom lens, and `FinishRender`.
class Renderer {
public:
    Renderer(Graphics& screen, Simulation& simulation);

    // Modes. Of each list, the union of the entries applies.

    const std::vector<unsigned>& GetRenderModes() const { return renderModes; }
    unsigned GetRenderMode() const { return renderMode; }
    void SetRenderModes(std::vector<unsigned> modes);
    void AddRenderMode(unsigned mode);
    void RemoveRenderMode(unsigned mode);

    const std::vector<unsigned>& GetDisplayModes() const { return displayModes; }
    unsigned GetDisplayMode() const { return displayMode; }
    void SetDisplayModes(std::vector<unsigned> modes);
    /// Any mode that is new to the list takes the place of the air display.
    void AddDisplayMode(unsigned mode);
    void RemoveDisplayMode(unsigned mode);

    unsigned GetColourMode() const { return colourMode; }
    void SetColourMode(unsigned mode) { colourMode = mode; }

    void ApplyPreset(const RenderPreset& preset);
    void PrepareFireKernel(float intensity) { fire.SetIntensity(intensity); }

    // Frames.

    void ClearScreen();
    /// Sparks and flares flicker, so this draws random numbers.
    void RenderFrame();
    void FinishRender();

    /// The two steps of a frame by which fire builds up.
    void RenderParticles();
    void RenderFire();

    /// Forgets the fire and the trails of earlier frames.
    void ClearAccumulation();

    /// The field as it stands on the surface.
    ImageBuffer DumpFrame() const;
    /// Sets `sampledColour`; black off the surface.
    void SampleColour(int x, int y);
    /// Every second pixel of an outline, in a contrasting grey.
    void XorDottedRect(int x, int y, int w, int h);

    /// The picture on a wall tool's button; none for an unknown wall.
    static std::optional<ImageBuffer> WallIcon(int wall, int width, int height);

    bool decorationsEnabled = true;
    bool blackDecorations = false; ///< of all decorations, only the black ones show
    bool gravityFieldShown = false;
    bool gravityZonesShown = false;
    bool debugLines = false; ///< pointing at a portal or a transmitter shows its partners
    int gridSize = 0;        ///< blocks from one grid line to the next; 0 for no grid

    int mouseX = 0; ///< in cells
    int mouseY = 0;
    int sampledColour = -1; ///< 0x00RRGGBB, or -1 until the first sample

    // The zoom lens magnifies the scope, a square of `zoomSize` cells, into the window.
    bool zoomEnabled = false;
    int zoomScopeX = 0;
    int zoomScopeY = 0;
    int zoomSize = 32;
    int zoomFactor = 8;
    int zoomWindowX = 0;
    int zoomWindowY = 0;

    /// Whoever changes an element or its script resets its entry.
    StoredLooks graphicsCache{};

    /// Takes the place of the graphics function of the elements in `scriptedElements`. It starts
    /// from the plain look, and its answer is never stored.
    std::function<void(const PlacedParticle&, Look&)> scriptGraphics;
    std::bitset<PT_NUM> scriptedElements;

private:
    void CompileRenderMode();
    void CompileDisplayMode();
    void StoreTrails(const Canvas& target);
    void DrawFire(Canvas& target);

    // Overlays.cpp
    void DrawAir(Canvas& target) const;
    void DrawGravityField(Canvas& target) const;
    void DrawGrid(Canvas& target) const;
    void DrawExplosionFlash(Canvas& target) const;
    void DrawGravityZones(Canvas& target) const;

    // WallsAndSigns.cpp
    void DrawWalls(Canvas& target);
    void DrawSigns(Canvas& target) const;

    // Particles.cpp
    void DrawParticles(Canvas& target);
    Look ElementLook(const PlacedParticle& placed);
    void Shade(const Particle& part, int type, Look& look) const;
    void DrawLook(Canvas& target, const PlacedParticle& placed, const Look& look);

    // Effects.cpp
    /// Soap links and stick figures. False when nothing more of the particle is to be drawn.
    bool DrawBody(Canvas& target, const PlacedParticle& placed, Look& look) const;
    void DrawStickman(Canvas& target, const PlacedParticle& head, Look& look) const;
    void DrawEffects(Canvas& target, const PlacedParticle& placed, const Look& look) const;

    // Lenses.cpp
    void ApplyGravityLensing(const Canvas& source);
    void DrawZoom();

    Canvas& surface;
    Simulation& world;

    std::vector<unsigned> renderModes;
    std::vector<unsigned> displayModes;
    unsigned renderMode = 0;
    unsigned displayMode = 0;
    unsigned colourMode = COLOUR_DEFAULT;

    FireMap fire;
    Canvas persistentBuffer{WindowWidth, FieldHeight}; ///< the last frame, a shade darker
    Canvas warpBuffer{WindowWidth, WindowHeight};      ///< the frame before gravity bends it
};
