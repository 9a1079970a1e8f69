#include "app/App.h"

#include "support/interface/FindText.h"
#include "util/Files.h"

#include <algorithm>
#include <csignal>

App::App() {
    SetPreference("InstallCheck", Json::FromBool(true));
    // Nothing listens there, whichever server the packager chose.
    SetPreference("SaveServerHost", Json::FromText("127.0.0.1:1"));
}

App::~App() {
    if (program && HasFailure())
        std::fputs(program->Errors().c_str(), stderr);
}

const char* App::ProgramPath() {
    return VEXEL_PROGRAM;
}

void App::SetPreference(std::string_view name, const Json& value) {
    const std::string text = ReadPreferences().With(name, value).Serialise();
    ASSERT_TRUE(WriteFileSafely("vexel.pref", AsBytes(text)));
}

Json App::ReadPreferences(const std::string& path) {
    return Json::Parse(AsText(ReadWholeFile(path).value_or(Bytes()))).value_or(Json());
}

void App::Start(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ProgramPath());
    program.reset();
    if (!Eventually([this] { return desktop.Scale() == 0; }))
        throw std::runtime_error("An earlier window is still there");
    program.emplace(std::move(arguments));
    WaitUntil("the window", [this] { return desktop.Scale() != 0; });
    desktop.MoveTo({1, 1});
}

int App::Quit() {
    program->Send(SIGTERM);
    return program->ExitStatus();
}

std::optional<ui::Point> App::Find(std::string_view text) const {
    const auto screen = desktop.Screen();
    return screen ? FindText(*screen, text) : std::nullopt;
}

void App::WaitUntil(const std::string& what, const std::function<bool()>& condition) {
    bool holds = false;
    if (!Eventually([&] { return (holds = condition()) || program->HasEnded(); }) || !holds)
        throw std::runtime_error("Waited in vain for " + what);
}

ui::Point App::WaitFor(const std::string& text) {
    std::optional<ui::Point> position;
    WaitUntil('"' + text + '"', [&] { return (position = Find(text)).has_value(); });
    return *position;
}

void App::WaitUntilGone(const std::string& text) {
    WaitUntil('"' + text + "\" to go", [&] {
        const auto screen = desktop.Screen();
        return screen && !FindText(*screen, text);
    });
}
