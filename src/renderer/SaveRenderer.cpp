/*
 * Turns a save into a picture by loading it into a private simulation, drawing one frame onto a
 * private surface and copying out a part as large as the save. One lock spans the whole of
 * `Render`, because its calls share that simulation, renderer and surface.
 */
#include "renderer/SaveRenderer.h"

#include "renderer/Renderer.h"
#include "simulation/Simulation.h"
#include "simulation/saves/GameSave.h"

SaveRenderer& SaveRenderer::Instance() {
    // Never destroyed, because a worker thread may still be drawing when the program exits.
    static SaveRenderer& instance = *new SaveRenderer;
    return instance;
}

SaveRenderer::SaveRenderer()
    : simulation(std::make_unique<Simulation>()),
      renderer(std::make_unique<Renderer>(surface, *simulation)) {}

SaveRenderer::~SaveRenderer() = default;

std::optional<ImageBuffer> SaveRenderer::Render(GameSave& save, bool decorations, bool fire) {
    constexpr int WarmUpPasses = 15;

    const std::lock_guard guard(lock);
    if (!Load(save))
        return std::nullopt;

    renderer->decorationsEnabled = true;
    renderer->blackDecorations = !decorations;
    renderer->ClearAccumulation();
    // These passes build up the glow; what they leave on the surface is wiped by `ClearScreen`
    // afterwards.
    for (int pass = 0; fire && pass < WarmUpPasses; pass++) {
        renderer->RenderParticles();
        renderer->RenderFire();
    }
    renderer->ClearScreen();
    renderer->RenderFrame();
    renderer->FinishRender();

    ImageBuffer picture(save.WidthInCells(), save.HeightInCells());
    picture.DrawImage(surface, 0, 0);
    return picture;
}

bool SaveRenderer::Load(GameSave& save) {
    const bool wasCollapsed = save.Collapsed();
    simulation->ClearSim();
    bool loaded = false;
    try {
        loaded = simulation->LoadGameSave(&save) == 0;
    } catch (const std::exception&) {
        // Nothing may escape on a worker thread, and a missing picture tells enough.
    }
    // Reached after a caught exception too, so a failed load also leaves the save as collapsed as
    // it came.
    if (wasCollapsed)
        save.Collapse();
    return loaded;
}
