// Whatever a script passes, the game goes on. The sanitizers make the most of these.
#include "scripting/Binding.h"
#include "scripting/ScriptContext.h"
#include "scripting/ScriptedGame.h"
#include "support/server/StandInServer.h"

namespace {

/// Leaves only the game's own window, which is the lowest.
int Settle(lua_State* /*L*/) {
    ui::WindowManager& manager = ui::WindowManager::Instance();
    while (manager.GetWindow() && manager.GetWindow() != &script::Context().controller.GetView())
        manager.PopWindow();
    return 0;
}

struct HostileArguments : ScriptedGame {
    void SetUp() override {
        client.StorePref("SaveServerHost", server.Host());
        Start();
        RunFile("hostile.lua");
        script::PushFunction(script::Context().state, Settle);
        lua_setglobal(script::Context().state, "settle");
        CancelEveryPrompt();
    }

    void TearDown() override {
        EXPECT_EQ(lua_gettop(script::Context().state), 0);
        // The sweep may leave any setting behind: hot ambient air, say, would lift the grain.
        Run(R"(settle() elem.loadDefault() sim.gravityMode(0) sim.airMode(0) sim.edgeMode(0)
               tml.ambient_heat(0) sim.ambientAirTemp(295) tml.newtonian_gravity(0)
               sim.clearSim() tml.set_pause(0) tml.element_func(nil, 1)
               local grain = tml.create(300, 100)
               user.frames(10)
               assert(tml.parts[grain].y > 100))");
    }

    void CancelEveryPrompt() {
        user.WhenBlocked([this] {
            CancelEveryPrompt();
            user.manager.PopWindow();
        });
    }

    StandInServer server;
};

TEST_F(HostileArguments, ToEveryFunction) {
    Run(R"(local found = sweep()
           assert(found["sim.partID"] and found["tml.el.*:__newindex"] and found["elem.free"]))");
}

TEST_F(HostileArguments, FromInsideElementFunctions) {
    Run("assert(sweepFromElements())");
}

TEST_F(HostileArguments, InEveryField) {
    Run("sweepFields()");
}

} // namespace
