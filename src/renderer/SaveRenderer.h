#pragma once

#include "graphics/Graphics.h"

#include <memory>
#include <mutex>
#include <optional>

class GameSave;
class Renderer;
class Simulation;

/// Draws saves into pictures, with a simulation and a renderer of its own. Any thread may use it.
/// That renderer is never given script graphics, so no script runs off the main thread.
class SaveRenderer {
public:
    static SaveRenderer& Instance();

    SaveRenderer();
    ~SaveRenderer();

    /// One pixel for each cell of the save, or none when it cannot be loaded. Without
    /// `decorations` only black ones show; with `fire` the glow is first given time to build up.
    /// A save that came collapsed is left collapsed.
    std::optional<ImageBuffer> Render(GameSave& save, bool decorations, bool fire);

private:
    bool Load(GameSave& save);

    std::mutex lock;
    Graphics surface;
    std::unique_ptr<Simulation> simulation;
    std::unique_ptr<Renderer> renderer;
};
