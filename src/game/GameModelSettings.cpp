// The game model's settings: their preferences, their switches and the quick options.
#include "client/Client.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "renderer/Renderer.h"
#include "simulation/Simulation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace {

// Joins a preference's key to the colour member it fills, so that reading and storing run over the
// same table and cannot drift apart.
struct ChannelPreference {
    const char* key;
    std::uint8_t ui::Colour::*channel;
    int fallback;
};

constexpr std::array<ChannelPreference, 4> DecorationChannels{{
    {"Decoration.Red", &ui::Colour::Red, 200},
    {"Decoration.Green", &ui::Colour::Green, 100},
    {"Decoration.Blue", &ui::Colour::Blue, 50},
    {"Decoration.Alpha", &ui::Colour::Alpha, 255},
}};

/// Above 255 is 255; anything less keeps only its low byte, so -1 is 255 too.
std::uint8_t ReadChannel(const ChannelPreference& preference) {
    constexpr int Brightest = std::numeric_limits<std::uint8_t>::max();
    const int stored = Client::Instance().ReadPrefInt(preference.key, preference.fallback);
    // Caps large values before narrowing: 300 becomes 255, where the cast alone would give 44.
    return static_cast<std::uint8_t>(std::min(stored, Brightest));
}

} // namespace

void GameModel::ReadPreferences() {
    const Client& client = Client::Instance();

    ren->SetColourMode(client.ReadPrefUnsigned("Renderer.ColourMode", COLOUR_DEFAULT));
    ren->SetDisplayModes(client.ReadPrefUnsignedList("Renderer.DisplayModes"));
    std::vector<unsigned> renderModes = client.ReadPrefUnsignedList("Renderer.RenderModes");
    // An empty list is replaced by these three modes, so starting with no render mode at all is
    // not possible through the preferences.
    if (renderModes.empty())
        renderModes = {RENDER_FIRE, RENDER_EFFE, RENDER_BASC};
    ren->SetRenderModes(std::move(renderModes));
    // This and the other plain switches are written directly rather than through their setters,
    // which would put up an info tip for each one at start.
    ren->gravityFieldShown = client.ReadPrefBool("Renderer.GravityField", false);
    ren->decorationsEnabled = client.ReadPrefBool("Renderer.Decorations", true);

    // The setter is needed here, as it fills both the player's choice and the simulation's own
    // edge mode.
    SetEdgeMode(client.ReadPrefInt("Simulation.EdgeMode", EDGE_OPEN));
    // Goes through the setter because gravity is more than a flag: its worker has to be started.
    SetNewtonianGravity(client.ReadPrefInt("Simulation.NewtonianGravity", 0) != 0);
    sim->ambientHeat = client.ReadPrefInt("Simulation.AmbientHeat", 0) != 0;
    // Kept as stored: any non-zero value is on, and the first flip turns it off.
    sim->prettyRiduvas = client.ReadPrefInt("Simulation.PrettyRiduva", 0);

    // Each entry points to one channel of the colour, so the loop fills red, green, blue and alpha
    // in turn.
    for (const ChannelPreference& preference : DecorationChannels)
        colour.*preference.channel = ReadChannel(preference);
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
    // The channels are written as numbers from 0 to 255, which ReadChannel gives back unchanged.
    for (const ChannelPreference& preference : DecorationChannels)
        client.StorePref<int>(preference.key, colour.*preference.channel);
}

bool GameModel::IsPaused() const {
    return sim->paused;
}

void GameModel::SetPausedState(bool paused) {
    // Observers are told even when the state stays the same.
    sim->paused = paused;
    Notify(&GameModelObserver::NotifyPausedChanged);
}

void GameModel::FrameStep(int frames) {
    // Adds to the frames that are still waiting, so two quick calls with 1 run two frames. The sum
    // is made in long long, where it cannot overflow, before it is brought back into the range of
    // int.
    sim->framesToStep = SaturateToInt(static_cast<long long>(sim->framesToStep) + frames);
}

void GameModel::SetEdgeMode(int mode) {
    // Keeps the choice apart from the simulation's mode, because loading a save changes only the
    // latter.
    edgeMode = mode;
    sim->SetEdgeMode(mode);
}

bool GameModel::AmbientHeatEnabled() const {
    return sim->ambientHeat;
}

void GameModel::SetAmbientHeat(bool on) {
    sim->ambientHeat = on;
    // Refreshes the quick options itself, so callers need not do so.
    RefreshQuickOptions();
    AnnounceSwitch("Ambient Heat", on);
}

bool GameModel::NewtonianGravityEnabled() const {
    return sim->gravity.enabled;
}

void GameModel::SetNewtonianGravity(bool on) {
    // Neither branch checks the present state. Callers that want a message or up-to-date quick
    // options have to see to both themselves.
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
    // Only the tip is sent. A caller other than the quick option has to call RefreshQuickOptions
    // afterwards, as ShowGravityGrid does.
    AnnounceSwitch("Gravity Grid", shown);
}

bool GameModel::DecorationsShown() const {
    return ren->decorationsEnabled;
}

void GameModel::SetDecorationsShown(bool shown) {
    // Setting the present value again does nothing, so no tip appears for a change that did not
    // happen.
    if (ren->decorationsEnabled == shown)
        return;
    ren->decorationsEnabled = shown;
    RefreshQuickOptions();
    AnnounceSwitch("Decorations Layer", shown);
}

void GameModel::AnnounceSwitch(std::string_view name, bool on) {
    // Builds texts such as "Ambient Heat: Off". The tip replaces the one before it.
    SetInfoTip(std::string(name) + (on ? ": On" : ": Off"));
}

void GameModel::RebuildQuickOptions(GameController& controller) {
    // Each option has a function that reads its state and one that acts on a click. They capture
    // the model, and the console's captures the controller by reference, so both must outlive the
    // list. The console option has no state and always reads as off. Assigning a new list ends the
    // old options, so references to them must not be kept.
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
             // Reads the state again after the flip, so the tip reports what gravity now says of
             // itself.
             AnnounceSwitch("Newtonian Gravity", NewtonianGravityEnabled());
         }},
        {"A", "Ambient heat \bg(u)", [this] { return AmbientHeatEnabled(); },
         [this] { SetAmbientHeat(!AmbientHeatEnabled()); }},
        {"C", "Show Console \bg(~)", [] { return false; },
         [&controller] { controller.ShowConsoleWindow(); }},
    };
    // Observers learn of the new list first, so that any listeners they attach in response get the
    // current states from the refresh that follows.
    Notify(&GameModelObserver::NotifyQuickOptionsChanged);
    RefreshQuickOptions();
}

void GameModel::RefreshQuickOptions() const {
    // Changes no setting; it only has each option pass its state on to its listeners. Before
    // RebuildQuickOptions has run the list is empty and nothing happens.
    for (const QuickOption& option : quickOptions)
        option.TellListeners();
}
