/*
 * Plays the user of the interface for tests, with a simulated clock, keyboard and clipboard handed
 * to the window manager as callbacks. Input methods send events to the manager and then run
 * Frames, so the interface has reacted by the time they return. A blocking prompt enters
 * AnswerPrompt through the runLoop callback and is closed by a queued answer. Lookups by text see
 * only the top window.
 */
#include "support/interface/Driver.h"

#include "graphics/ImageWriters.h"
#include "interface/Button.h"
#include "interface/Checkbox.h"
#include "interface/DropDown.h"
#include "interface/Label.h"
#include "interface/ProgressBar.h"
#include "interface/RichLabel.h"
#include "util/Files.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace {

/// Long enough for any machine; it only ends a test that would hang.
constexpr std::chrono::seconds WaitLimit{120};

struct ModifierKey {
    int key;
    int bit;
};

constexpr ModifierKey ModifierKeys[] = {
    {ui::key::LeftShift, 0x001}, {ui::key::RightShift, 0x002}, {ui::key::LeftCtrl, 0x040},
    {ui::key::RightCtrl, 0x080}, {ui::key::LeftAlt, 0x100},    {ui::key::RightAlt, 0x200},
};

// Gives 0 for other keys, so that setting or clearing the result changes nothing.
int ModifierBit(int key) {
    const auto found = std::ranges::find(ModifierKeys, key, &ModifierKey::key);
    return found == std::end(ModifierKeys) ? 0 : found->bit;
}

/// What a keyboard with the US layout types for the key.
int CharacterOf(int key, int modifiers) {
    constexpr std::string_view Plain = "`1234567890-=[]\\;',./";
    constexpr std::string_view Shifted = "~!@#$%^&*()_+{}|:\"<>?";
    // This has to come first, as std::isalpha is undefined for values beyond an unsigned char.
    if (key > ui::key::Delete)
        return 0;
    // Ctrl with a letter gives a control character: 'c' is 0x63, which becomes 3.
    if ((modifiers & ui::modifier::Ctrl) && std::isalpha(key))
        return key & 0x1F;
    if (!(modifiers & ui::modifier::Shift))
        return key;
    // The two strings match by position: '1' is at index 1, where Shifted has '!'. Keys in
    // neither, such as letters, are put in upper case.
    const std::size_t index = Plain.find(static_cast<char>(key));
    return index == Plain.npos ? std::toupper(key) : Shifted[index];
}

void CollectVisible(const ui::Container& container, std::vector<ui::Component*>& found) {
    for (ui::Component* component : container.Components()) {
        // Skips the children of a hidden container too, even if they are marked visible
        // themselves.
        if (!component->Visible)
            continue;
        found.push_back(component);
        if (const auto* panel = dynamic_cast<const ui::Container*>(component))
            CollectVisible(*panel, found);
    }
}

} // namespace

Driver::Driver() {
    manager.SetScale(1);
    manager.SetFullscreen(false);
    manager.SetFastQuit(true);
    manager.SetFpsLimit(60);
    manager.SetFrameRate(60);
    manager.SetMaximumSize({1920, 1080});
    manager.GetGraphics().Clear();
    // The callbacks hold this, so the Driver must stay at one address while the manager uses them.
    manager.Start({
        .runLoop = [this] { AnswerPrompt(); },
        .milliseconds = [this] { return now; },
        .keyModifiers = [this] { return heldModifiers; },
        .setClipboardText = [this](const std::string& text) { clipboard = text; },
        .getClipboardText = [this] { return clipboard; },
        .openUri = [this](const std::string& uri) { openedUris.push_back(uri); },
    });
}

Driver::~Driver() {
    manager.Stop();
    manager.CloseAll();
}

void Driver::Frames(int count) {
    // Like the real loop, a nested one runs no further frame once its prompt has closed.
    for (int frame = 0; frame < count && !manager.ShouldLeaveLoop(); ++frame) {
        // The clock moves only here, before the update, so timed behaviour depends on the number
        // of frames and not on the machine's speed.
        now += FrameMilliseconds;
        manager.Update();
        manager.Render();
        if (afterFrame)
            afterFrame();
    }
}

void Driver::WaitUntil(const std::function<bool()>& condition) {
    // The limit is in real time, unlike the simulated clock, since the condition may depend on
    // work outside the frames. A condition that already holds costs no frame.
    const auto deadline = std::chrono::steady_clock::now() + WaitLimit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("The awaited condition never came true");
        Frames();
        std::this_thread::yield();
    }
}

void Driver::AnswerPrompt() {
    if (answers.empty())
        FailToFind("a queued answer to this blocking prompt");
    // Taken off the queue before it runs, because the answer may itself open a prompt, which then
    // takes the next one in the queue.
    const std::function<void()> answer = std::move(answers.front());
    answers.pop_front();
    Frames();
    answer();
    // Returning with the prompt still open would break the blocking call's promise, so the test
    // fails here instead.
    if (!manager.ShouldLeaveLoop())
        throw std::runtime_error("The queued answer left its prompt open");
}

ui::KeyEvent Driver::EventFor(int key, int character) const {
    return {key, static_cast<std::uint16_t>(character), (heldModifiers & ui::modifier::Shift) != 0,
            (heldModifiers & ui::modifier::Ctrl) != 0, (heldModifiers & ui::modifier::Alt) != 0};
}

void Driver::KeyDown(int key) {
    // The state changes before the event is built, so pressing Shift already reports Shift as
    // held, and releasing it in KeyUp no longer does.
    heldModifiers |= ModifierBit(key);
    manager.KeyDown(EventFor(key, CharacterOf(key, heldModifiers)));
    Frames();
}

void Driver::KeyUp(int key) {
    heldModifiers &= ~ModifierBit(key);
    manager.KeyUp(EventFor(key, 0));
    Frames();
}

// Holds the left-hand modifiers around the key and releases in reverse: Shift, Ctrl, S down, then
// S, Ctrl, Shift up. A mask with only a right-hand bit adds no modifier.
void Driver::Press(int key, int modifiers) {
    std::vector<int> keys;
    for (const int left : {ui::key::LeftShift, ui::key::LeftCtrl, ui::key::LeftAlt})
        if (modifiers & ModifierBit(left))
            keys.push_back(left);
    keys.push_back(key);
    for (const int each : keys)
        KeyDown(each);
    std::for_each(keys.rbegin(), keys.rend(), [this](int each) { KeyUp(each); });
}

void Driver::Type(std::string_view text) {
    for (const unsigned char character : text) {
        // An 'A' is sent as the key 'a' with the character 'A'. The Shift flag comes from the held
        // modifiers, not from the case of the letter.
        manager.KeyDown(EventFor(std::tolower(character), character));
        manager.KeyUp(EventFor(std::tolower(character), 0));
    }
    Frames();
}

void Driver::MoveTo(ui::Point at) {
    manager.MouseMove(at);
    Frames();
}

void Driver::MouseDown(int button) {
    manager.MouseDown(manager.GetMousePosition(), button);
    Frames();
}

void Driver::MouseUp(int button) {
    manager.MouseUp(manager.GetMousePosition(), button);
    Frames();
}

void Driver::Click(ui::Point at, int button) {
    MoveTo(at);
    MouseDown(button);
    MouseUp(button);
}

void Driver::Click(const ui::Component& widget, int button) {
    Click(CentreOf(widget), button);
}

void Driver::Click(std::string_view text, int button) {
    const auto buttons = All<ui::Button>();
    // A button with exactly this text wins over other widgets that show the same, such as a label;
    // Find is the fallback.
    const auto found = std::ranges::find(buttons, text, &ui::Button::GetText);
    Click(found != buttons.end() ? **found : Find(text), button);
}

void Driver::Drag(ui::Point from, ui::Point to, int button) {
    MoveTo(from);
    MouseDown(button);
    MoveTo(to);
    MouseUp(button);
}

void Driver::Wheel(ui::Point at, int steps) {
    MoveTo(at);
    // Sends one event per step: -3 gives three events of -1, and 0 gives none.
    for (int step = 0; step < std::abs(steps); ++step)
        manager.MouseWheel(at, steps > 0 ? 1 : -1);
    Frames();
}

std::vector<ui::Component*> Driver::VisibleWidgets() const {
    std::vector<ui::Component*> found;
    // Widgets of windows underneath are not found, and without a window the list is empty.
    if (const ui::Window* top = manager.GetWindow())
        CollectVisible(*top, found);
    return found;
}

// A drop-down counts as the text of its chosen option, and a widget of a kind not listed here as
// empty, which Texts leaves out.
std::string Driver::TextOf(const ui::Component& widget) {
    if (const auto* button = dynamic_cast<const ui::Button*>(&widget))
        return button->GetText();
    if (const auto* label = dynamic_cast<const ui::Label*>(&widget))
        return label->GetText();
    if (const auto* checkbox = dynamic_cast<const ui::Checkbox*>(&widget))
        return checkbox->GetText();
    if (const auto* dropDown = dynamic_cast<const ui::DropDown*>(&widget))
        return dropDown->GetOption().text;
    if (const auto* richLabel = dynamic_cast<const ui::RichLabel*>(&widget))
        return richLabel->GetDisplayText();
    if (const auto* bar = dynamic_cast<const ui::ProgressBar*>(&widget))
        return bar->GetStatus();
    return "";
}

std::vector<std::string> Driver::Texts() const {
    std::vector<std::string> texts;
    for (const ui::Component* widget : VisibleWidgets())
        if (std::string text = TextOf(*widget); !text.empty())
            texts.push_back(std::move(text));
    return texts;
}

bool Driver::Shows(std::string_view text) const {
    const auto texts = Texts();
    // The whole text must match; a part of it is not enough.
    return std::ranges::find(texts, text) != texts.end();
}

// Never returns normally, so callers such as AnswerPrompt can rely on it to stop them.
void Driver::FailToFind(std::string_view text) const {
    std::string message = "Could not find [" + std::string(text) + "]; the top window shows:";
    for (const std::string& shown : Texts())
        message += " [" + shown + "]";
    throw std::runtime_error(message);
}

ui::Point Driver::CentreOf(const ui::Component& widget) {
    return widget.GetScreenPosition() + widget.Size / 2;
}

Pixel Driver::PixelAt(ui::Point at) const {
    const Graphics& screen = manager.GetGraphics();
    if (!screen.Contains(at.X, at.Y))
        throw std::out_of_range("The point is not on the screen");
    return screen.At(at.X, at.Y);
}

void Driver::Screenshot(const std::string& name) const {
    const char* folder = std::getenv("VEXEL_SCREENSHOTS");
    // Without the variable no picture is made, so calls can stay in tests for good.
    if (!folder)
        return;
    const std::string path = std::string(folder) + "/" + name + ".png";
    const auto png = EncodePng(manager.GetGraphics());
    if (!png || !WriteFileSafely(path, *png))
        throw std::runtime_error("Could not write " + path);
}
