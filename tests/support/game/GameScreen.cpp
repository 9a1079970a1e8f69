/*
 * Runs a whole game for a test, with a fixed random seed and a Driver as its user. Start and Quit
 * may be repeated, and the helpers between them act on the current game, throwing when a tool or
 * particle cannot be had.
 */
#include "support/game/GameScreen.h"

#include "util/Random.h"

#include <algorithm>

GameScreen::GameScreen() {
    rng::Seed(1);
    client.StorePref("InstallCheck", true);
    user.afterFrame = [this] { client.Poll(); };
}

GameScreen::~GameScreen() {
    Quit();
}

void GameScreen::Start() {
    Quit();
    game.emplace(interpreter);
    View().Show();
}

void GameScreen::Quit() {
    // Windows close first, while the game that owns the view still exists. Without a game, the
    // reset does nothing.
    user.manager.CloseAll();
    game.reset();
}

void GameScreen::Choose(std::string_view identifier, int selection) {
    Tool* tool = Model().FindTool(identifier);
    if (!tool)
        throw std::runtime_error("No menu has the tool " + std::string(identifier));
    Game().ChooseTool(selection, *tool);
}

Particle& GameScreen::Put(int type, ui::Point at) {
    const int index = Sim().PartCreate(CREATE_BY_BRUSH, at.X, at.Y, type);
    if (index < 0)
        throw std::runtime_error("Could not make a particle of type " + std::to_string(type));
    return Sim().parts[index];
}

int GameScreen::TypeAt(ui::Point at) {
    const Particle* part = Sim().ParticleAt(at.X, at.Y);
    return part ? part->type : PT_NONE;
}

int GameScreen::Count(int type) {
    return static_cast<int>(std::ranges::count(Sim().parts, type, &Particle::type));
}
