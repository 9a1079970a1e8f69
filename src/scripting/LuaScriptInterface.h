#pragma once

#include "scripting/TMLScriptInterface.h"

#include <array>
#include <memory>

namespace script {
class ScriptContext;
}

/// The Lua interpreter as the game screen sees it: it hands events and frames to the scripts'
/// handlers, and runs "autorun.lua" and the lines of the console.
class LuaScriptInterface final : public CommandInterface {
public:
    LuaScriptInterface(GameController& gameController, GameModel& gameModel);
    ~LuaScriptInterface() override;

    /// The `InterpreterFactory`.
    static std::unique_ptr<CommandInterface> Make(GameController& controller, GameModel& model);

    void AttachWindow(ui::Window& gameWindow) override { window = &gameWindow; }
    /// The game's window; null until it is attached.
    ui::Window* GetWindow() const { return window; }

    void RunAutorun() override;
    void HandleFrame() override;

    void HandleBrushChange(int brushIndex, ui::Point radius) override;
    void HandleToolSelection(int selection, const Tool& tool) override;

    bool HandleMouseMove(ui::Point at, ui::Point delta) override;
    bool HandleMouseDown(ui::Point at, int button) override;
    bool HandleMouseUp(ui::Point at, int button) override;
    bool HandleMouseWheel(ui::Point at, int delta) override;
    bool HandleKeyDown(const ui::KeyEvent& event) override;
    bool HandleKeyUp(const ui::KeyEvent& event) override;

    /// A line that leaves its chunk unfinished answers "...", and the next one continues it.
    /// One that begins with "!" is not Lua: see `TMLScriptInterface`.
    int RunCommand(const std::string& line) override;
    std::string HighlightCommand(const std::string& line) override;

    /// A script's output: part of the answer while a console line runs, otherwise a line of the
    /// log.
    void Print(const std::string& text);

private:
    void PublishInput() const;
    bool CompilePendingText();
    void AddToAnswer(const std::string& text);

    ui::Window* window = nullptr;
    ui::Point mouse;
    int heldButton = 0; ///< as scripts number it; 0 for none
    ui::Point brushRadius;
    std::array<std::string, 3> selectedTools; ///< identifiers, for the three mouse buttons

    TMLScriptInterface legacyInterpreter{controller, model};
    std::string pendingConsoleText;
    bool capturePrint = false;

    /// Last, because the scripts' finalisers may use all of the above.
    std::unique_ptr<script::ScriptContext> context;
};
