#include "client/Client.h"
#include "game/GameController.h"
#include "game/GameView.h"
#include "platform/CommandLine.h"
#include "platform/FatalErrorScreen.h"
#include "platform/MainLoop.h"
#include "platform/SdlWindow.h"
#include "platform/StartUp.h"
#include "scripting/LuaScriptInterface.h"

#include <cstdlib>
#include <tuple>
#include <unistd.h>

namespace {

/// The life of the screens, from the first one's creation to the last one's end.
void Play(const Arguments& arguments, SdlWindow& window, Client& client) {
    ui::WindowManager& manager = ui::WindowManager::Instance();
    MainLoop loop(window, client);
    FatalErrorScreen fatalErrorScreen(window, manager.GetGraphics(), client.SaveServerHost());

    // Outside the `try`, so that an exception does not tear it down under the open windows.
    std::optional<GameController> game;
    try {
        game.emplace(LuaScriptInterface::Make);
        game->GetView().Show();
        if (!arguments.open.empty())
            OpenSaveFile(arguments.open, [&](const SaveFile& file) { game->UseLocalSave(file); });
        if (!arguments.mlsave.empty())
            OpenSaveLink(arguments.mlsave, window,
                         [&](const SaveInfo& info) { game->UseOnlineSave(info); });
        loop.Run();
    } catch (...) {
        fatalErrorScreen.Show("Unhandled exception");
    }
    manager.CloseAll();
}

} // namespace

int main(int argc, char* argv[]) {
    const Arguments arguments = ParseArguments({argv, static_cast<std::size_t>(argc)});
    // Every file is named relative to the working directory, the preferences too.
    if (!arguments.ddir.empty())
        std::ignore = chdir(arguments.ddir.c_str());

    Client client;
    const DisplayMode mode = ChooseDisplayMode(arguments, client);
    client.StartUp(ChooseProxy(arguments, client));

    const auto window = SdlWindow::Open(mode);
    if (!window)
        return EXIT_FAILURE;
    Play(arguments, *window, client);
    client.Close();
    return EXIT_SUCCESS;
}
