// The screen on which the player chooses how the field is drawn.
#pragma once

#include "dialogs/ChildController.h"
#include "interface/Window.h"

class Renderer;

namespace ui {
class Checkbox;
}

/// The renderer's modes as switches.
class RenderModel {
public:
    enum class Group { Render, Display, Colour };
    struct Mode {
        Group group;
        unsigned bits;
    };

    explicit RenderModel(Renderer& target) : renderer(target) {}

    Renderer& GetRenderer() const { return renderer; }
    bool IsOn(Mode mode) const;
    /// It may change others too.
    void Switch(Mode mode, bool on);

private:
    Renderer& renderer;
};

/// The field, standing still, above a strip of check boxes and preset buttons.
class RenderView : public ui::Window {
public:
    RenderView(ChildController& owner, RenderModel& modes);

    void ShowTooltip(ui::Component& sender, ui::Point inSender, const std::string& text) override;

private:
    struct ModeBox {
        ui::Checkbox* box;
        RenderModel::Mode mode;
    };

    void HandleUpdate(float dt) override;
    void HandlePaint(Graphics& g) override;
    void HandleMouseDown(ui::Point at, int button) override;
    void HandleKeyDown(const ui::KeyEvent& event) override;

    void LoadRenderPreset(int index);
    void ShowModes();

    ChildController& controller;
    RenderModel& model;
    std::vector<ModeBox> boxes;

    std::string tooltip;
    int tooltipPresence = 0;
    bool tooltipWanted = false; ///< since the last tick
};

class RenderController : public ChildController {
public:
    explicit RenderController(Renderer& renderer) : model(renderer), view(*this, model) {}

    ui::Window& GetView() override { return view; }

private:
    RenderModel model;
    RenderView view;
};
