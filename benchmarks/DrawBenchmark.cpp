// The time of drawing one frame of each seeded scene. The hash beside it stands for the last
// picture, and must not change with a speed-up.
#include "Benchmarks.h"
#include "graphics/Graphics.h"
#include "renderer/Renderer.h"
#include "support/simulation/StateHash.h"

namespace {

/// Fixed, since fire builds up from frame to frame.
constexpr int Frames = 50;

struct Display {
    const char* name;
    PresetId preset;
};
constexpr Display Displays[] = {
    {"fire", PRESET_FIRE}, {"blob", PRESET_BLOB}, {"heat", PRESET_HEAT}, {"fancy", PRESET_FANCY}};

void Draw(benchmark::State& state, const SeededScene& scene, PresetId preset) {
    const auto sim = LiveScene(scene);
    Graphics screen;
    Renderer renderer(screen, *sim);
    renderer.ApplyPreset(RenderPresets()[preset]);
    for ([[maybe_unused]] auto frame : state) {
        renderer.ClearScreen();
        renderer.RenderFrame();
    }
    if (scene.isRepeatable)
        ShowHash(state, FrameHash(screen));
}

[[maybe_unused]] const bool Registered = [] {
    for (const Display& display : Displays) {
        for (const SeededScene& scene : SeededScenes()) {
            const std::string name = Format("draw/%s/%s", display.name, scene.name);
            benchmark::RegisterBenchmark(name.c_str(), Draw, scene, display.preset)
                ->Iterations(Frames)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

} // namespace
