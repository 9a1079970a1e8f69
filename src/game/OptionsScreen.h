// The dialog "Simulation Options". Every change takes effect at once.
#pragma once

#include "dialogs/ChildController.h"
#include "dialogs/Dialog.h"
#include "interface/DropDown.h"

class GameModel;

/// A value that lives elsewhere: in the simulation, the window manager or the preferences.
template <class Value>
struct Setting {
    std::function<Value()> get;
    std::function<void(Value)> set;
};

/// The settings that the dialog offers.
struct OptionsModel {
    explicit OptionsModel(GameModel& game);

    Setting<bool> heatSimulation;
    Setting<bool> ambientHeatSimulation;
    Setting<bool> newtonianGravity;
    Setting<bool> waterEqualisation;
    Setting<int> airMode;
    Setting<int> gravityMode;
    Setting<int> edgeMode;

    /// Refuses, with a message, when the desktop is too small.
    Setting<bool> doubleScale;
    Setting<bool> fullscreen;
    Setting<bool> fastQuit;
    Setting<bool> showAvatars;
};

class OptionsView : public Dialog {
public:
    OptionsView(ChildController& owner, const OptionsModel& model);

private:
    void HandlePaint(Graphics& g) override;
    void HandleCancelRequest(ui::CancelMethod /*method*/) override { controller.Dismiss(); }

    void AddSwitch(int y, const std::string& text, const Setting<bool>& setting);
    void AddSwitchAboveNote(int y, const std::string& text, const std::string& note,
                            const Setting<bool>& setting);
    void AddSwitchBesideNote(int y, const std::string& text, const std::string& note,
                             const Setting<bool>& setting);
    void AddChoice(int y, const std::string& text, const ui::DropDownOptions& options,
                   const Setting<int>& setting);
    void NotifySettingsChanged() const;

    ChildController& controller;
    /// Each shows one setting's present value in its widget.
    std::vector<std::function<void()>> refreshers;
};

class OptionsController : public ChildController {
public:
    OptionsController(GameModel& game, ControllerCallback onClosed)
        : ChildController(std::move(onClosed)), model(game), view(*this, model) {}

    ui::Window& GetView() override { return view; }

private:
    OptionsModel model;
    OptionsView view;
};
