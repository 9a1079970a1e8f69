#pragma once

#include "simulation/saves/GameSave.h"
#include "support/game/GameScreen.h"
#include "support/server/Online.h"

/// What the user reads when the server refuses the connection.
inline constexpr char NoConnection[] =
    "Internal Client Error: could not connect to the save server";

/// The game screen, connected to an empty stand-in server.
class OnlineScreen : public WithServer, public GameScreen {
protected:
    OnlineScreen() { Connect(); }

    void WaitFor(std::string_view text) {
        user.WaitUntil([&] { return user.Shows(text); });
    }

    /// Puts a save of one metal particle, at (100, 100), on the server and gives its id. Leaves the
    /// field empty.
    int Publish(const std::string& author, const std::string& name) {
        Put(PT_METL, {100, 100});
        const Bytes data = Sim().SaveWhole()->Serialise();
        Model().ClearSimulation();
        return server.State()->AddSave({.author = author, .name = name, .data = data}).id;
    }
};
