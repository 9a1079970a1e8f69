/*
 * Turns the parsed command line into settings and an opened save. The two `Choose` functions first
 * store what was given and then read the preference back, so a value from the command line and one
 * from an earlier run take the same path. The two `Open` functions load a save from disk or from
 * the server, attach its content to the file or info object, and only then pass that to the
 * caller's function.
 */
#include "platform/StartUp.h"

#include "client/Client.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "dialogs/Prompts.h"
#include "interface/WindowManager.h"
#include "simulation/saves/GameSave.h"
#include "util/Text.h"

namespace {

void ShowError(std::string message) {
    ui::Open<ErrorMessage>("Error", std::move(message));
}

/// Drawn straight onto the screen, since no frame is drawn until the save is in.
void ShowLoadingNotice(SdlWindow& window) {
    constexpr std::string_view Notice = "Loading save...";
    constexpr ui::Point Centre{WindowWidth / 2, WindowHeight / 2};
    constexpr ui::Point Frame{200, 50};
    constexpr int Margin = 1; // of darkness around the frame
    constexpr int TextRise = 5;
    Graphics& g = ui::WindowManager::Instance().GetGraphics();
    // The dark box is one pixel larger than the frame on each side, 202 by 52 around 200 by 50.
    g.FillRect(Centre.X - Frame.X / 2 - Margin, Centre.Y - Frame.Y / 2 - Margin,
               Frame.X + 2 * Margin, Frame.Y + 2 * Margin, Black.WithAlpha(210));
    g.DrawRect(Centre.X - Frame.X / 2, Centre.Y - Frame.Y / 2, Frame.X, Frame.Y,
               White.WithAlpha(180));
    g.DrawText(Centre.X - Graphics::TextWidth(Notice) / 2, Centre.Y - TextRise, Notice,
               ui::StyleLightBlue);
    window.BlitScreen(g);
}

// False if the save's details are missing, its content cannot be read, or `use` throws.
bool OpenOnlineSave(int id, const std::function<void(const SaveInfo&)>& use) {
    constexpr int CurrentVersion = 0;
    const Client& client = Client::Instance();
    // Both are asked for, and the save is read, before either answer is looked at.
    auto info = client.FetchSaveInfo(id, CurrentVersion);
    auto content = client.DownloadSaveBytes(id, CurrentVersion);
    try {
        // A failed download is read as empty content.
        auto save = std::make_unique<GameSave>(content ? std::move(*content) : Bytes());
        if (!info)
            return false;
        info->SetGameSave(std::move(save));
        use(*info);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

DisplayMode ChooseDisplayMode(const Arguments& arguments, Client& client) {
    // The word can only turn fullscreen on. It stays on in later runs, until the preference is
    // changed.
    if (arguments.kiosk)
        client.StorePref("Fullscreen", true);
    if (!arguments.scale.empty())
        client.StorePref("Scale", StringToInt(arguments.scale));
    // Whatever is stored, the result is 1 or 2: "scale:3" is kept as 3 but gives 1.
    return {.scale = client.ReadPrefInt("Scale", 1) == 2 ? 2 : 1,
            .fullscreen = client.ReadPrefBool("Fullscreen", false)};
}

std::string ChooseProxy(const Arguments& arguments, Client& client) {
    // "proxy:false" stores an empty text and so clears the proxy, while "proxy:" with nothing
    // behind it counts as not given and keeps the stored one.
    if (!arguments.proxy.empty())
        client.StorePref("Proxy", arguments.proxy == "false" ? "" : arguments.proxy);
    return client.ReadPrefString("Proxy", "");
}

void OpenSaveFile(const std::string& path, const std::function<void(const SaveFile&)>& use) {
    if (!Client::PathExists(path))
        return ShowError("Could not open file");
    // The call of `use` is inside the block too, so what it throws is reported as a save that
    // could not be opened.
    try {
        Bytes content = Client::LoadFile(path);
        if (content.empty())
            return ShowError("Could not read file");
        SaveFile file(path);
        file.SetGameSave(std::make_unique<GameSave>(std::move(content)));
        use(file);
    } catch (const std::exception& error) {
        ShowError(std::string("Could not open save file:\n") + error.what());
    }
}

void OpenSaveLink(const std::string& link, SdlWindow& window,
                  const std::function<void(const SaveInfo&)>& use) {
    constexpr std::string_view Scheme = "mlsave:";
    // The requests below block, so the notice has to be on the screen before them.
    ShowLoadingNotice(window);
    if (!link.starts_with(Scheme))
        return;
    // Of "mlsave:123#title", "123#title" is left to be read as a number. An id of 0 is refused
    // without asking the server.
    const int id = StringToInt(link.substr(Scheme.size()));
    if (id == 0 || !OpenOnlineSave(id, use))
        ShowError("Invalid save link");
}
