// Scripts in the real program.
#include "app/App.h"
#include "util/Files.h"

namespace {

using Autorun = App;

// Called ahead of Start() in both tests, so the script is in place when the program comes up.
void WriteAutorun(std::string_view script) {
    ASSERT_TRUE(WriteFileSafely("autorun.lua", AsBytes(script)));
}

// Each element sets `tmp` by its own road: the Lua function writes 5, the compiled program writes
// its x, which is 30 for the particle at 30, 20. The window waits for `painted`, so the graphics
// function has run by then, and report() unregisters itself so that only one window opens. The
// label changes only on the click.
TEST_F(Autorun, DefinesElementsAndOpensAWindow) {
    WriteAutorun(R"(
        local scripted, compiled = elem.allocate("test", "a"), elem.allocate("test", "b")
        local painted = false
        elem.element(scripted, {
            Update = function(i) sim.partProperty(i, "tmp", 5) end,
            Graphics = function() painted = true end})
        elem.property(compiled, "Update",
                      vm.loadProgram("function f(particle i, integer x) i.tmp = x end"))
        local a, b = sim.partCreate(-1, 20, 20, scripted), sim.partCreate(-1, 30, 20, compiled)

        local function report()
            if not painted then return end
            tml.unregister_step(report)
            local window = Window(-1, -1, 200, 60)
            local label, button = Label(10, 10, 180, 16, "Waiting"), Button(10, 35, 180, 16, "Report")
            button:action(function()
                label:text(("Found %d, %d, %s"):format(tml.parts[a].tmp, sim.partProperty(b, "tmp"),
                                                       tostring(painted)))
            end)
            window:addComponent(label)
            window:addComponent(button)
            ui.showWindow(window)
        end
        tml.register_step(report))");
    Start();
    desktop.Click(WaitFor("Report"));
    WaitFor("Found 5, 30, true");
    EXPECT_EQ(Quit(), 0);
}

// The step function is registered before the loop begins, so its text can appear only after Return
// has broken the loop and the program goes on to step.
TEST_F(Autorun, AnEndlessLoopCanBeStopped) {
    WriteAutorun(R"(
        tml.register_step(function() tml.drawtext(500, 370, "Still running") end)
        while true do end)");
    Start();
    WaitFor("Script not responding");
    desktop.Xdotool({"key", "Return"});
    WaitFor("Still running");
    EXPECT_EQ(Quit(), 0);
}

} // namespace
