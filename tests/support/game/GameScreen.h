#pragma once

#include "client/Client.h"
#include "game/CommandInterface.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "renderer/Renderer.h"
#include "simulation/Simulation.h"
#include "support/TemporaryFolder.h"
#include "support/interface/Driver.h"

#include <gtest/gtest.h>

/// The game as a player finds it in an empty folder, but without the offer to install it. It is
/// started after the constructors, so that a derived fixture can first lay out files, store
/// preferences and choose an interpreter.
class GameScreen : public testing::Test {
protected:
    GameScreen();
    ~GameScreen() override;

    void SetUp() override { Start(); }
    /// Shows a new game screen, in place of any earlier one. No frame has run yet.
    void Start();
    /// Ends the game screen, which stores its settings.
    void Quit();

    GameController& Game() { return *game; }
    GameModel& Model() { return game->GetModel(); }
    GameView& View() { return game->GetView(); }
    Simulation& Sim() { return Model().GetSimulation(); }
    Renderer& Ren() { return Model().GetRenderer(); }

    /// Gives a listed tool, such as "DEFAULT_PT_DUST", to a mouse button.
    void Choose(std::string_view identifier, int selection = LeftTool);
    /// Makes one particle on an empty cell.
    Particle& Put(int type, ui::Point at);
    /// Of the ordinary particle there, or else the energy particle; `PT_NONE` without either.
    int TypeAt(ui::Point at);
    /// How many particles of the element exist.
    int Count(int type);

    TemporaryFolder folder;
    Client client;
    Driver user; ///< polls the client after every frame
    InterpreterFactory interpreter;

private:
    std::optional<GameController> game;
};
