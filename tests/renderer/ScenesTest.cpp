/*
 * Draws the scene named "soup" under every preset for three simulation steps. Each frame must
 * light more pixels than half the particle count and keep every pixel within white.
 */
#include "graphics/Graphics.h"
#include "renderer/Renderer.h"
#include "simulation/Simulation.h"
#include "support/simulation/SeededScenes.h"

#include <gtest/gtest.h>

#include <algorithm>

// Every element's graphics function meets every preset here, chiefly for the sanitizers to watch.
TEST(SceneDrawing, TheSoupShowsInEveryPreset) {
    const auto sim =
        std::ranges::find(SeededScenes(), std::string_view("soup"), &SeededScene::name)->Build();
    Graphics screen;
    Renderer renderer(screen, *sim);
    for (int round = 0; round < 3; round++) {
        // The presets share one renderer, so each is also met with what the one before left in it.
        for (const RenderPreset& preset : RenderPresets()) {
            renderer.ApplyPreset(preset);
            renderer.ClearScreen();
            renderer.RenderFrame();
            const auto lit = std::ranges::count_if(screen.Pixels(), std::identity());
            EXPECT_GT(lit, sim->particleCount / 2) << preset.Caption;
            EXPECT_LE(std::ranges::max(screen.Pixels()), White.ToPixel()) << preset.Caption;
        }
        sim->StepFrame();
    }
}
