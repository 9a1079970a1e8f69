// The main road through the real program: pick an element, paint, and leave.
#include "app/App.h"

namespace {

using Play = App;

TEST_F(Play, PaintsAndQuits) {
    Start();
    WaitFor("Ctrl+Z will act as Undo.");
    desktop.Xdotool({"key", "F1"});
    desktop.MoveTo({620, 175}); // the menu of electronics
    WaitFor("METL");
    desktop.Click({600, 394});

    desktop.MoveTo({200, 200});
    desktop.Xdotool({"mousedown", "1"});
    desktop.MoveTo({400, 200});
    desktop.Xdotool({"mouseup", "1"});
    desktop.MoveTo({300, 200});
    WaitFor("METL, Temp: 22.00");

    desktop.Xdotool({"key", "Escape"});
    WaitFor("You are about to quit");
    desktop.Xdotool({"key", "Return"});
    EXPECT_EQ(program->ExitStatus(), 0);
}

} // namespace
