/*
 * Composes a frame of the field from layers and keeps the modes that choose among them. Callers
 * edit the mode lists; after a change the matching word is rebuilt as the union of its list, and
 * the drawing here tests the words alone. Fire and trails live on between frames in buffers of
 * their own, and switching off either one wipes both. The steps of `RenderFrame` take a target
 * canvas, so they can paint the surface or the buffer that the gravity lens reads.
 */
#include "renderer/Renderer.h"

#include "graphics/Graphics.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

unsigned UnionOf(const std::vector<unsigned>& modes) {
    return std::accumulate(modes.begin(), modes.end(), 0u, std::bit_or());
}

/// Sets `word` to the union of `modes`. True when that turns off a bit of `accumulating`, whose
/// picture would otherwise come back stale when it is turned on again.
bool Recompile(const std::vector<unsigned>& modes, unsigned& word, unsigned accumulating) {
    const unsigned old = std::exchange(word, UnionOf(modes));
    // All the bits of `accumulating` must be gone, not just one: if it is 0b110, going from 0b111
    // to 0b011 gives false, and going to 0b001 gives true.
    return (old & accumulating) && !(word & accumulating);
}

bool Holds(const std::vector<unsigned>& modes, unsigned mode) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

// Takes one from each channel above zero. The tests keep a subtraction from borrowing from the
// next channel: 0x050003 becomes 0x040002, with green still 0.
constexpr Pixel OneShadeDarker(Pixel pixel) {
    return pixel - (pixel & 0xFF0000 ? 0x10000 : 0) - (pixel & 0xFF00 ? 0x100 : 0) -
           (pixel & 0xFF ? 1 : 0);
}

} // namespace

Renderer::Renderer(Graphics& screen, Simulation& simulation) : surface(screen), world(simulation) {
    SetRenderModes({RENDER_BASC, RENDER_FIRE});
}

void Renderer::SetRenderModes(std::vector<unsigned> modes) {
    renderModes = std::move(modes);
    CompileRenderMode();
}

void Renderer::AddRenderMode(unsigned mode) {
    if (Holds(renderModes, mode))
        return;
    renderModes.push_back(mode);
    CompileRenderMode();
}

void Renderer::RemoveRenderMode(unsigned mode) {
    // Only entries equal to `mode` go, so a bit of it stays on if another entry holds it too.
    std::erase(renderModes, mode);
    CompileRenderMode();
}

void Renderer::CompileRenderMode() {
    if (Recompile(renderModes, renderMode, FIREMODE))
        ClearAccumulation();
}

void Renderer::SetDisplayModes(std::vector<unsigned> modes) {
    displayModes = std::move(modes);
    CompileDisplayMode();
}

void Renderer::AddDisplayMode(unsigned mode) {
    if (Holds(displayModes, mode))
        return;
    // Comes after the check above, so adding a mode that is already listed leaves the air entries
    // in place.
    std::erase_if(displayModes, [](unsigned entry) { return entry & DISPLAY_AIR; });
    displayModes.push_back(mode);
    CompileDisplayMode();
}

void Renderer::RemoveDisplayMode(unsigned mode) {
    std::erase(displayModes, mode);
    CompileDisplayMode();
}

void Renderer::CompileDisplayMode() {
    if (Recompile(displayModes, displayMode, DISPLAY_PERS))
        ClearAccumulation();
}

void Renderer::ApplyPreset(const RenderPreset& preset) {
    SetRenderModes(preset.RenderModes);
    SetDisplayModes(preset.DisplayModes);
    SetColourMode(preset.ColourMode);
}

void Renderer::ClearAccumulation() {
    fire.Clear();
    persistentBuffer.Clear();
}

void Renderer::ClearScreen() {
    surface.Clear();
}

void Renderer::RenderFrame() {
    if (displayMode & DISPLAY_PERS)
        surface.DrawImage(persistentBuffer, 0, 0);

    // Settled once, since a script may change the modes while the particles are drawn.
    const bool lensed = displayMode & DISPLAY_WARP;
    Canvas& target = lensed ? warpBuffer : surface;
    if (lensed)
        target.Clear();

    DrawAir(target);
    DrawGravityField(target);
    DrawWalls(target);
    DrawParticles(target);
    // Trails are taken after the particles and before the fire, so that fire, flash and signs
    // leave none.
    if (displayMode & DISPLAY_PERS)
        StoreTrails(target);
    DrawFire(target);
    DrawExplosionFlash(target);
    DrawGravityZones(target);
    DrawSigns(target);

    if (lensed)
        ApplyGravityLensing(target);
}

void Renderer::FinishRender() {
    if (zoomEnabled)
        DrawZoom();
}

void Renderer::RenderParticles() {
    DrawParticles(surface);
}

void Renderer::RenderFire() {
    DrawFire(surface);
}

void Renderer::DrawFire(Canvas& target) {
    if (!(renderMode & FIREMODE))
        return;
    fire.Spread(target);
    fire.Fade();
}

void Renderer::StoreTrails(const Canvas& target) {
    persistentBuffer.DrawImage(target, 0, 0);
    for (Pixel& pixel : persistentBuffer.Pixels().first<WindowWidth * FieldHeight>())
        pixel = OneShadeDarker(pixel);
}

ImageBuffer Renderer::DumpFrame() const {
    ImageBuffer field(FieldWidth, FieldHeight);
    field.DrawImage(surface, 0, 0);
    return field;
}

void Renderer::SampleColour(int x, int y) {
    sampledColour = surface.Contains(x, y) ? static_cast<int>(surface.At(x, y)) : 0;
}

void Renderer::XorDottedRect(int x, int y, int w, int h) {
    for (int j = 0; j < h; j++) {
        const bool wholeRow = j == 0 || j == h - 1;
        // Inner rows visit just the first and last column: with w = 5 the step is 4, giving i = 0
        // and 4. The minimum of 1 keeps the loop moving when w is 1. No pixel is visited twice, as
        // a second XOR would undo the first.
        for (int i = 0; i < w; i += wholeRow ? 1 : std::max(w - 1, 1)) {
            if ((i + j) % 2 == 0)
                surface.XorPixel(x + i, y + j);
        }
    }
}
