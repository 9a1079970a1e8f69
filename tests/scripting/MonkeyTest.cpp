// A seeded stream of random keys, clicks, drags and wheel steps through every screen, with the save
// server coming and going. It passes when nothing crashes, hangs or trips a sanitizer.
//
// VEXEL_MONKEY_EVENTS sets the length (by default a short run) and VEXEL_MONKEY_SEED the stream.
#include "dialogs/LocalSaves.h"
#include "game/console/ConsoleView.h"
#include "interface/Button.h"
#include "interface/SaveButton.h"
#include "scripting/ScriptedGame.h"
#include "simulation/saves/GameSave.h"
#include "support/game/BottomBarPoints.h"
#include "support/server/Demonstration.h"
#include "support/server/Online.h"
#include "util/Files.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>

namespace {

namespace key = ui::key;

constexpr int ShortRunEvents = 1000;

/// Every key that the game screen or its dialogs take for a shortcut, or that moves in a text.
constexpr std::string_view ShortcutCharacters = "abcdefghiklnpqrsuvwxyz0123456789=[]`";
constexpr int OtherShortcutKeys[] = {key::Escape, key::Tab,  key::Space,      key::Delete,
                                     key::Insert, key::F1,   key::Return,     key::Backspace,
                                     key::Up,     key::Down, key::Left,       key::Right,
                                     key::Home,   key::End,  key::KeypadEnter};

/// Mostly none.
constexpr int ModifierChoices[] = {
    0, 0, 0, ui::modifier::Shift, ui::modifier::Ctrl, ui::modifier::Alt};

constexpr ui::Point BarPoints[] = {
    bar::Search,   bar::Reload,        bar::SaveAsCurrent, bar::SaveAsNew, bar::VoteUp,
    bar::VoteDown, bar::Tags,          bar::Clear,         bar::SignIn,    bar::Profile,
    bar::Options,  bar::RenderOptions, bar::Pause};

constexpr int Buttons[] = {ui::LeftButton, ui::LeftButton, ui::LeftButton, ui::RightButton,
                           ui::MiddleButton};

/// What the monkey types into the console now and then: prompts that wait in a loop of their own,
/// and commands that change the field.
constexpr const char* ConsoleLines[] = {"tml.input('Name', 'Type it:', 'old')",
                                        "tml.throw_error('broken')",
                                        "tml.message_box('Note', 'Hello', true)",
                                        "!create dust 300,200",
                                        "!set temp all 9999",
                                        "!bubble 200,100",
                                        "tml.log(sim.NUM_PARTS)",
                                        "tml.throw_error(tml.input())"};

/// How deep the monkey goes into prompts that wait within prompts before it only cancels.
constexpr int DeepestPrompt = 3;

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

std::string KindOf(const ui::Window& window) {
    int status = 0;
    const char* mangled = typeid(window).name();
    const std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 ? plain.get() : mangled;
}

/// The game with its interpreter, a demonstration community on the stand-in server, and a few files
/// for the local browsers.
struct Monkey : WithServer, ScriptedGame {
    Monkey() {
        AddDemonstration(server.State().community);
        Connect();
    }

    void SetUp() override {
        // The desktop tools that installing would run are not to be found.
        const char* path = std::getenv("PATH");
        usualPath = path ? path : "";
        setenv("PATH", folder.Path().c_str(), 1);
        Start();
        Put(PT_METL, {100, 100});
        Put(PT_WATR, {200, 100});
        client.StoreStamp(*Sim().SaveWhole());
        ASSERT_TRUE(MakeFolder(LocalSaveFolder));
        const auto save = Sim().SaveWhole()->Serialise();
        for (const char* name : {"first", "second"})
            ASSERT_TRUE(
                WriteFileSafely(std::string(LocalSaveFolder) + name + LocalSaveExtension, save));
    }
    void TearDown() override { setenv("PATH", usualPath.c_str(), 1); }

    int Below(int bound) { return std::uniform_int_distribution(0, bound - 1)(random); }
    template <class Table>
    auto Pick(const Table& table) {
        return table[Below(static_cast<int>(std::size(table)))];
    }
    int AnyShortcutKey() {
        const int index =
            Below(static_cast<int>(ShortcutCharacters.size() + std::size(OtherShortcutKeys)));
        return index < static_cast<int>(ShortcutCharacters.size())
                   ? ShortcutCharacters[index]
                   : OtherShortcutKeys[index - ShortcutCharacters.size()];
    }
    ui::Point AnyPoint() { return {Below(WindowWidth), Below(WindowHeight)}; }

    /// One gesture, which may open, answer or close any window.
    void Act() {
        KeepAnswerReady();
        if (user.Top<ConsoleView>() && Below(2) == 0) {
            user.Type(Pick(ConsoleLines));
            user.Press(key::Return);
            LookAround();
            return;
        }
        switch (Below(21)) {
        case 0:
        case 1:
        case 2:
        case 3: user.Press(AnyShortcutKey(), Pick(ModifierChoices)); break;
        case 4: user.Type(std::string(1, static_cast<char>(' ' + Below('~' - ' ' + 1)))); break;
        case 5:
        case 6: WithModifier([&] { user.Click(Pick(BarPoints), Pick(Buttons)); }); break;
        case 7:
        case 8:
        case 9:
        case 10: ClickAnyButton(); break;
        case 11:
        case 12:
        case 13:
        case 14: WithModifier([&] { user.Click(AnyPoint(), Pick(Buttons)); }); break;
        case 15:
        case 16: user.Drag(AnyPoint(), AnyPoint(), Pick(Buttons)); break;
        case 17:
        case 18: user.Wheel(AnyPoint(), Below(7) - 3); break;
        case 19: user.MoveTo(AnyPoint()); break;
        default: user.Press(Below(2) ? key::Escape : key::Return); break;
        }
        LookAround();
    }

    /// Holds Shift, Ctrl or Alt around a gesture now and then: Ctrl opens the local screens.
    template <class Gesture>
    void WithModifier(Gesture gesture) {
        constexpr int Keys[] = {key::LeftShift, key::LeftCtrl, key::LeftAlt};
        const int held = Below(4) ? 0 : Pick(Keys);
        if (held)
            user.KeyDown(held);
        gesture();
        if (held)
            user.KeyUp(held);
    }

    /// Any button of the top window, the tools and menus of the game screen among them.
    void ClickAnyButton() {
        std::vector<ui::Component*> buttons;
        for (ui::Component* widget : user.All())
            if (dynamic_cast<ui::Button*>(widget) || dynamic_cast<ui::SaveButton*>(widget))
                buttons.push_back(widget);
        if (buttons.empty())
            user.Click(AnyPoint());
        else
            WithModifier([&] { user.Click(*Pick(buttons), Pick(Buttons)); });
    }

    /// A prompt that waits in a nested loop gets a few gestures, and is then cancelled.
    void KeepAnswerReady() {
        if (answerQueued)
            return;
        answerQueued = true;
        user.WhenBlocked([this] {
            answerQueued = false;
            ++promptsAnswered;
            ++promptDepth;
            const int gestures = promptDepth > DeepestPrompt ? 0 : Below(6);
            for (int done = 0; done < gestures && !user.manager.ShouldLeaveLoop(); ++done)
                Act();
            if (!user.manager.ShouldLeaveLoop())
                user.Press(key::Escape);
            while (!user.manager.ShouldLeaveLoop())
                user.manager.GetWindow()->Close();
            --promptDepth;
        });
    }

    /// Notes the top window, brings the game back after a quit, and keeps the server, the user and
    /// the recordings changing.
    void LookAround() {
        if (const ui::Window* top = user.manager.GetWindow())
            ++reached[KindOf(*top)];
        if (promptDepth == 0 && !user.manager.IsRunning()) {
            ++restarts;
            user.manager.Start(user.manager.GetDesktop());
            Start();
        }
        if (Below(400) == 0) {
            serverUp = !serverUp;
            serverUp ? UseHost(server.Host()) : KillServer();
        }
        if (Below(1000) == 0)
            Below(2) ? client.SetUserSession({}) : static_cast<void>(SignInAs(DemonstrationUser));
        // A recording writes a picture of every frame.
        for (const std::string& name : ListFolder(".").value_or(std::vector<std::string>{}))
            if (name.starts_with("frame_"))
                std::remove(name.c_str());
    }

    std::string usualPath;
    std::mt19937 random{static_cast<unsigned>(FromEnvironment("VEXEL_MONKEY_SEED", 1))};
    bool answerQueued = false;
    int promptDepth = 0;
    bool serverUp = true;
    int restarts = 0;
    int promptsAnswered = 0;            ///< of those that wait in a loop of their own
    std::map<std::string, int> reached; ///< events that ended on each kind of window
};

TEST_F(Monkey, SurvivesRandomGesturesOnEveryScreen) {
    const int events = FromEnvironment("VEXEL_MONKEY_EVENTS", ShortRunEvents);
    for (int event = 0; event < events; ++event)
        Act();
    std::cout << events << " events, " << promptsAnswered << " waiting prompts answered, "
              << restarts << " restarts; the windows they ended on:\n";
    for (const auto& [kind, count] : reached)
        std::cout << "  " << kind << ": " << count << "\n";
    // The short run goes at least this far.
    for (const char* kind : {"GameView", "ConsoleView", "SearchView", "OptionsView", "RenderView"})
        EXPECT_TRUE(reached.contains(kind)) << kind;
}

} // namespace
