#pragma once

#include "interface/WindowManager.h"

#include <deque>

/// Stands in for the desktop: it starts the window manager and works the top window as a user
/// would, with a clock that moves only with the frames. Every gesture ends with a frame.
///
/// Declare it before the screens that it drives. What cannot be done (a widget that is not there,
/// a wait that never ends, a prompt that nobody answers) throws, which fails the test.
class Driver {
public:
    static constexpr int FrameMilliseconds = 16;

    Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    ui::WindowManager& manager = ui::WindowManager::Instance();
    std::string clipboard;
    std::vector<std::string> openedUris;
    /// Runs after every frame; the place for polling the client.
    std::function<void()> afterFrame;

    void Frames(int count = 1);
    void AdvanceClock(int milliseconds) { now += milliseconds; }
    /// Runs frames until the condition holds, for what other threads do.
    void WaitUntil(const std::function<bool()>& condition);
    /// Queues what the user does when a blocking prompt next waits. It must close the prompt.
    void WhenBlocked(std::function<void()> answer) { answers.push_back(std::move(answer)); }

    // A held Shift, Ctrl or Alt key sets the modifiers of the events that follow.
    void KeyDown(int key);
    void KeyUp(int key);
    /// Down and up, with the `ui::modifier` keys in `modifiers` held around it.
    void Press(int key, int modifiers = 0);
    void Type(std::string_view text);

    void MoveTo(ui::Point at);
    void MouseDown(int button = ui::LeftButton);
    void MouseUp(int button = ui::LeftButton);
    void Click(ui::Point at, int button = ui::LeftButton);
    void Click(const ui::Component& widget, int button = ui::LeftButton);
    /// The widget with this text; a button rather than a label, when both have it.
    void Click(std::string_view text, int button = ui::LeftButton);
    void Drag(ui::Point from, ui::Point to, int button = ui::LeftButton);
    /// Positive steps are upwards.
    void Wheel(ui::Point at, int steps);

    /// Null when the top window is of another kind.
    template <class Kind>
    Kind* Top() const {
        return dynamic_cast<Kind*>(manager.GetWindow());
    }
    /// The top window's visible widgets of a kind, those in panels too, in the order added.
    template <class Widget = ui::Component>
    std::vector<Widget*> All() const {
        std::vector<Widget*> found;
        for (ui::Component* component : VisibleWidgets())
            if (auto* widget = dynamic_cast<Widget*>(component))
                found.push_back(widget);
        return found;
    }
    template <class Widget = ui::Component>
    Widget& Find(std::string_view text) const {
        for (Widget* widget : All<Widget>())
            if (TextOf(*widget) == text)
                return *widget;
        FailToFind(text);
    }
    /// The texts of the top window's visible widgets, without the empty ones.
    std::vector<std::string> Texts() const;
    bool Shows(std::string_view text) const;
    static ui::Point CentreOf(const ui::Component& widget);

    /// As of the last frame.
    Pixel PixelAt(ui::Point at) const;
    /// Writes NAME.png into the folder that VEXEL_SCREENSHOTS names; nothing when it is not set.
    void Screenshot(const std::string& name) const;

private:
    std::vector<ui::Component*> VisibleWidgets() const;
    static std::string TextOf(const ui::Component& widget);
    [[noreturn]] void FailToFind(std::string_view text) const;
    ui::KeyEvent EventFor(int key, int character) const;
    void AnswerPrompt();

    std::int64_t now = 0;
    int heldModifiers = 0;
    std::deque<std::function<void()>> answers;
};
