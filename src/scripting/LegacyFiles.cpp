// `tml`'s functions that write files: scripts from the save server, and screenshots.
#include "client/Client.h"
#include "client/http/Http.h"
#include "dialogs/Prompts.h"
#include "graphics/ImageWriters.h"
#include "renderer/Renderer.h"
#include "scripting/Binding.h"
#include "scripting/Namespaces.h"
#include "scripting/ScriptContext.h"
#include "util/Files.h"
#include "util/Text.h"

#include <tuple>

namespace script {
namespace {

constexpr const char* ScriptFolder = "Lua";

bool CouldLeaveFolder(std::string_view name) {
    return name.find_first_of("/\\") != name.npos || name.find("..") != name.npos;
}

/// Up to its first zero byte, which also keeps out precompiled chunks.
std::string Download(lua_State* L, const std::string& author, const std::string& id) {
    const HttpResponse response = Client::Instance().DownloadScript(author, id);
    if (response.body.empty())
        Raise(L, "Server did not return data.");
    if (response.status != http::Ok)
        Raise(L, "%s", std::string(HttpStatusText(response.status)).c_str());
    return response.body.substr(0, response.body.find('\0'));
}

/// Nothing vouches for what has arrived, so the player decides, with the file there to be read.
/// The script's results and errors are its own affair.
void OfferToRun(lua_State* L, const std::string& path) {
    const bool confirmed = ConfirmPrompt::Blocking(
        "Do you want to run script?",
        path + " has been installed. Nobody has checked it, and it can do anything that you can.",
        "Run");
    if (confirmed && luaL_loadfile(L, path.c_str()) == 0)
        lua_pcall(L, 0, 0, 0);
}

int GetScript(lua_State* L) {
    const std::string author = OptText(L, 1);
    const std::string id = OptText(L, 2);
    const bool run = OptInt(L, 3) != 0;
    if (author.empty() || id.empty())
        Raise(L, "Script Author or ID not given");
    if (CouldLeaveFolder(author) || CouldLeaveFolder(id))
        Raise(L, "Script Author or ID is not a plain name");
    if (!ConfirmPrompt::Blocking("Do you want to install script?", id, "Install"))
        return 0;

    const std::string source = Download(L, author, id);
    const std::string path = Format("%s/%s_%s.lua", ScriptFolder, author.c_str(), id.c_str());
    MakeFolder(ScriptFolder);
    if (PathExists(path) &&
        !ConfirmPrompt::Blocking("File already exists, overwrite?", path, "Overwrite"))
        return 0;
    if (!WriteFileSafely(path, AsBytes(source)))
        Raise(L, "Unable to write to file");
    if (run)
        OfferToRun(L, path);
    return 0;
}

/// Counts from 0 in every run, over whatever files there are.
int Screenshot(lua_State* L) {
    ScriptContext& context = Context();
    const ImageBuffer picture =
        OptInt(L, 1) != 0 ? context.graphics.DumpFrame() : context.renderer.DumpFrame();
    const std::string name = Format("screenshot_%06d.png", context.screenshotCount++);
    if (const std::optional<Bytes> png = EncodePng(picture))
        std::ignore = Client::WriteFile(*png, name);
    return 0;
}

constexpr Function Functions[] = {{"getscript", GetScript}, {"screenshot", Screenshot}};

} // namespace

void AddLegacyFileFunctions(lua_State* L) {
    SetFunctions(L, Functions);
}

} // namespace script
