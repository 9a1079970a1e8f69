#pragma once

#include "interface/Keys.h"
#include "util/Point.h"

#include <string>
#include <string_view>

class GameController;
class GameModel;
class Tool;
struct FieldDescriptor;
namespace ui {
class Window;
}

/// What the game screen knows of a script interpreter. This class is the absence of one: it lets
/// every event through and runs nothing.
class CommandInterface {
public:
    CommandInterface(GameController& gameController, GameModel& gameModel)
        : controller(gameController), model(gameModel) {}
    CommandInterface(const CommandInterface&) = delete;
    CommandInterface& operator=(const CommandInterface&) = delete;
    virtual ~CommandInterface() = default;

    /// The window to which scripts add their widgets. It outlives the interpreter.
    virtual void AttachWindow(ui::Window& /*window*/) {}
    /// Before the first `HandleFrame`.
    virtual void RunAutorun() {}
    /// After each frame has been drawn.
    virtual void HandleFrame() {}

    virtual void HandleBrushChange(int /*brushIndex*/, ui::Point /*radius*/) {}
    virtual void HandleToolSelection(int /*selection*/, const Tool& /*tool*/) {}

    // These see an event before the game screen does, and keep it from there by answering false.
    virtual bool HandleMouseMove(ui::Point /*at*/, ui::Point /*delta*/) { return true; }
    virtual bool HandleMouseDown(ui::Point /*at*/, int /*button*/) { return true; }
    virtual bool HandleMouseUp(ui::Point /*at*/, int /*button*/) { return true; }
    virtual bool HandleMouseWheel(ui::Point /*at*/, int /*delta*/) { return true; }
    virtual bool HandleKeyDown(const ui::KeyEvent& /*event*/) { return true; }
    virtual bool HandleKeyUp(const ui::KeyEvent& /*event*/) { return true; }

    /// Runs a line of the console; 0 on success. Its answer or error is then `LastErrorText`.
    virtual int RunCommand(const std::string& line);
    /// The line with colour escapes.
    virtual std::string HighlightCommand(const std::string& line) { return line; }
    const std::string& LastErrorText() const { return lastErrorText; }

    /// Shows a line on the game screen.
    void AppendLog(const std::string& text);

    /// The field that commands know by exactly this name, or null.
    static const FieldDescriptor* FindParticleField(std::string_view name);
    /// Ignores case, and also knows "C4", "C5" and "NONE"; -1 when there is no such element.
    int FindElementByName(std::string_view name) const;

protected:
    GameController& controller;
    GameModel& model;
    std::string lastErrorText;
};
