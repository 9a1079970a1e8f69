#include "app/App.h"

#include "graphics/Graphics.h"
#include "util/Files.h"

#include <algorithm>
#include <csignal>

namespace {

/// The pixels of a text that are wholly covered, and those between them that are not touched.
struct Stencil {
    ui::Point size;
    std::vector<ui::Point> ink;
    std::vector<ui::Point> gaps;

    explicit Stencil(std::string_view text)
        : size{Graphics::TextWidth(text), Graphics::GlyphHeight} {
        Canvas drawn(size.X, size.Y);
        drawn.DrawText(0, 0, text, White);
        for (int y = 0; y < size.Y; ++y) {
            for (int x = 0; x < size.X; ++x) {
                if (drawn.At(x, y) == White.ToPixel())
                    ink.push_back({x, y});
                else if (drawn.At(x, y) == 0)
                    gaps.push_back({x, y});
            }
        }
        if (ink.empty())
            throw std::invalid_argument("There is nothing to see of that text");
    }

    bool Fits(const Canvas& screen, ui::Point origin) const {
        const auto pixelAt = [&](ui::Point p) { return screen.At(origin.X + p.X, origin.Y + p.Y); };
        const auto isInked = [&](ui::Point p) { return pixelAt(p) == pixelAt(ink[0]); };
        return std::ranges::none_of(gaps, isInked) && std::ranges::all_of(ink, isInked);
    }
};

std::optional<ui::Point> FindOn(const Canvas& screen, std::string_view text) {
    const Stencil stencil(text);
    for (int y = 0; y + stencil.size.Y <= WindowHeight; ++y)
        for (int x = 0; x + stencil.size.X <= WindowWidth; ++x)
            if (stencil.Fits(screen, {x, y}))
                return ui::Point{x, y};
    return std::nullopt;
}

} // namespace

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
    return screen ? FindOn(*screen, text) : std::nullopt;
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
        return screen && !FindOn(*screen, text);
    });
}
