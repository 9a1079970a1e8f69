// The game model's settings: their preferences, their switches and the quick options.
#include "client/Client.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "renderer/Renderer.h"
#include "simulation/Simulation.h"

#include <algorithm>

namespace {

int ReadChannel(std::string_view preference, int fallback) {
    return std::min(Client::Instance().ReadPrefInt(preference, fallback), 255);
}

} // namespace

void GameModel::ReadPreferences() {
    const Client& client = Client::Instance();

    ren->SetColourMode(client.ReadPrefUnsigned("Renderer.ColourMode", COLOUR_DEFAULT));
    ren->SetDisplayModes(client.ReadPrefUnsignedList("Renderer.DisplayModes"));
    std::vector<unsigned> renderModes = client.ReadPrefUnsignedList("Renderer.RenderModes");
    if (renderModes.empty())
        renderModes = {RENDER_FIRE, RENDER_EFFE, RENDER_BASC};
    ren->SetRenderModes(std::move(renderModes));
    ren->gravityFieldShown = client.ReadPrefBool("Renderer.GravityField", false);
    ren->decorationsEnabled = client.ReadPrefBool("Renderer.Decorations", true);

    SetEdgeMode(client.ReadPrefInt("Simulation.EdgeMode", EDGE_OPEN));
    SetNewtonianGravity(client.ReadPrefInt("Simulation.NewtonianGravity", 0) != 0);
    sim->ambientHeat = client.ReadPrefInt("Simulation.AmbientHeat", 0) != 0;
    // Kept as stored: any non-zero value is on, and the first flip turns it off.
    sim->prettyRiduvas = client.ReadPrefInt("Simulation.PrettyRiduva", 0);

    colour = {ReadChannel("Decoration.Red", 200), ReadChannel("Decoration.Green", 100),
              ReadChannel("Decoration.Blue", 50), ReadChannel("Decoration.Alpha", 255)};
}

void GameModel::StorePreferences() const {
    Client& client = Client::Instance();

    client.StorePref("Renderer.ColourMode", ren->GetColourMode());
    client.StorePref("Renderer.DisplayModes", ren->GetDisplayModes());
    client.StorePref("Renderer.RenderModes", ren->GetRenderModes());
    client.StorePref("Renderer.GravityField", ren->gravityFieldShown);
    client.StorePref("Renderer.Decorations", ren->decorationsEnabled);
    client.StorePref("Renderer.DebugMode", ren->debugLines);

    // The file holds all of these as numbers.
    client.StorePref<int>("Simulation.EdgeMode", sim->edgeMode);
    client.StorePref<int>("Simulation.NewtonianGravity", sim->gravity.enabled);
    client.StorePref<int>("Simulation.AmbientHeat", sim->ambientHeat);
    client.StorePref<int>("Simulation.PrettyRiduva", sim->prettyRiduvas);
    client.StorePref<int>("Decoration.Red", colour.Red);
    client.StorePref<int>("Decoration.Green", colour.Green);
    client.StorePref<int>("Decoration.Blue", colour.Blue);
    client.StorePref<int>("Decoration.Alpha", colour.Alpha);
}

bool GameModel::IsPaused() const {
    return sim->paused;
}

void GameModel::SetPausedState(bool paused) {
    sim->paused = paused;
    Notify(&GameModelObserver::NotifyPausedChanged);
}

void GameModel::FrameStep(int frames) {
    sim->framesToStep = SaturateToInt(static_cast<long long>(sim->framesToStep) + frames);
}

void GameModel::SetEdgeMode(int mode) {
    edgeMode = mode;
    sim->SetEdgeMode(mode);
}

bool GameModel::AmbientHeatEnabled() const {
    return sim->ambientHeat;
}

void GameModel::SetAmbientHeat(bool on) {
    sim->ambientHeat = on;
    RefreshQuickOptions();
    AnnounceSwitch("Ambient Heat", on);
}

bool GameModel::NewtonianGravityEnabled() const {
    return sim->gravity.enabled;
}

void GameModel::SetNewtonianGravity(bool on) {
    if (on)
        sim->gravity.StartWorker();
    else
        sim->gravity.StopWorker();
}

bool GameModel::GravityGridShown() const {
    return ren->gravityFieldShown;
}

void GameModel::SetGravityGridShown(bool shown) {
    ren->gravityFieldShown = shown;
    AnnounceSwitch("Gravity Grid", shown);
}

bool GameModel::DecorationsShown() const {
    return ren->decorationsEnabled;
}

void GameModel::SetDecorationsShown(bool shown) {
    if (ren->decorationsEnabled == shown)
        return;
    ren->decorationsEnabled = shown;
    RefreshQuickOptions();
    AnnounceSwitch("Decorations Layer", shown);
}

void GameModel::AnnounceSwitch(std::string_view name, bool on) {
    SetInfoTip(std::string(name) + (on ? ": On" : ": Off"));
}

void GameModel::RebuildQuickOptions(GameController& controller) {
    quickOptions = {
        {"P", "Sand effect", [this] { return sim->prettyRiduvas; },
         [this] { sim->prettyRiduvas = !sim->prettyRiduvas; }},
        {"G", "Draw gravity field \bg(ctrl+g)", [this] { return GravityGridShown(); },
         [this] { SetGravityGridShown(!GravityGridShown()); }},
        {"D", "Draw decorations \bg(ctrl+b)", [this] { return DecorationsShown(); },
         [this] { SetDecorationsShown(!DecorationsShown()); }},
        {"N", "Newtonian Gravity \bg(n)", [this] { return NewtonianGravityEnabled(); },
         [this] {
             SetNewtonianGravity(!NewtonianGravityEnabled());
             AnnounceSwitch("Newtonian Gravity", NewtonianGravityEnabled());
         }},
        {"A", "Ambient heat \bg(u)", [this] { return AmbientHeatEnabled(); },
         [this] { SetAmbientHeat(!AmbientHeatEnabled()); }},
        {"C", "Show Console \bg(~)", [] { return false; },
         [&controller] { controller.ShowConsoleWindow(); }},
    };
    Notify(&GameModelObserver::NotifyQuickOptionsChanged);
    RefreshQuickOptions();
}

void GameModel::RefreshQuickOptions() const {
    for (const QuickOption& option : quickOptions)
        option.TellListeners();
}
