/*
 * Gives renderer tests a fixture that bypasses the usual ways in: particles go straight into slots
 * and looks straight into the renderer's cache. Draw runs a complete frame, after which Run and
 * LitPixels read the screen.
 */
#pragma once

#include "graphics/Graphics.h"
#include "renderer/Renderer.h"
#include "simulation/Simulation.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

/// An empty simulation and a renderer for it, with an element whose look a test dictates.
class Studio : public testing::Test {
protected:
    static constexpr int Sitter = 200;
    static constexpr Pixel SitterColour = 0xC86432;

    Studio() {
        sim.elements[Sitter].Colour = SitterColour;
        sim.elements[Sitter].Enabled = true;
    }

    /// Enters no map, and takes any position.
    Particle& Put(float x, float y, int type = Sitter) {
        return sim.parts[sim.TakeFreeSlot()] = {.type = type, .x = x, .y = y};
    }

    // A cached look is used as it stands, so the element's graphics function is not asked.
    void Dress(Look look, int type = Sitter) { renderer.graphicsCache[type] = look; }

    void Draw() {
        renderer.ClearScreen();
        renderer.RenderFrame();
        renderer.FinishRender();
    }

    std::vector<Pixel> Run(int x, int y, int length) const {
        // The run has to fit within the row.
        const auto run = screen.Row(y).subspan(x, length);
        return {run.begin(), run.end()};
    }

    int LitPixels() const {
        return std::ranges::count_if(screen.Pixels(), [](Pixel pixel) { return pixel != 0; });
    }

    std::unique_ptr<Simulation> owner = std::make_unique<Simulation>();
    Simulation& sim = *owner;
    Graphics screen;
    // Declared last because it refers to the screen and the simulation.
    Renderer renderer{screen, sim};
};

constexpr Pixel Grey(int level) {
    return level * 0x010101;
}
