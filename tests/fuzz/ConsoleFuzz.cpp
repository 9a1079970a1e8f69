// A "!" line of the console, coloured and then run on a field with a few particles.
#include "client/Client.h"
#include "fuzz/FieldFuzzing.h"
#include "fuzz/Fuzz.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "scripting/TMLScriptInterface.h"
#include "support/interface/Driver.h"

namespace {

struct Game {
    Client client;
    Driver desktop;
    GameController controller;
    TMLScriptInterface console{controller, controller.GetModel()};
};

} // namespace

void FuzzOne(ByteView input) {
    // Never destroyed, since it would store its preferences in the working directory.
    static Game& game = *new Game;
    const std::string line(AsText(input));
    game.console.HighlightCommand(line);
    if (line.find("load ") != line.npos)
        return; // it would ask the save server

    Simulation& sim = game.controller.GetModel().GetSimulation();
    Populate(sim);
    game.console.RunCommand(line);
    CheckAndEmpty(sim);
}

std::vector<Bytes> FuzzSeeds() {
    return SeedsOf({"set type all watr", "set dcolour dust #FF00ff00 set x 2 -0x1F",
                    "create sprk 51,50", "set ctype create 15 51,50 300 reset sparks",
                    "bubble 5,5 kill 7 delete 50.5,50",
                    "reset temp reset pressure reset velocity quit"});
}
