/*
 * Ties the settings to the places where their values live and lays out the dialog that edits them.
 * A click passes the new value to the setting's setter, and then the check boxes and choices are
 * all filled again from the getters, so the dialog shows what the program holds and not what was
 * clicked. The widgets' callbacks keep references to the settings in the model, and those keep
 * references to the simulation and the game, so these must outlive the view. Values that belong to
 * the window manager are stored as preferences in the same step.
 */
#include "game/OptionsScreen.h"

#include "client/Client.h"
#include "dialogs/Prompts.h"
#include "game/GameModel.h"
#include "interface/Checkbox.h"
#include "simulation/Simulation.h"

namespace {

constexpr int Margin = 8;
constexpr int RowHeight = 16;
constexpr int ChoiceWidth = 80;
/// Of a note under its check box, from the window's left edge and from the box's top.
constexpr ui::Point NoteOffset{24, 14};
/// Where the simulation's settings end and the program's begin.
constexpr int ProgramOptionsY = 210;

// Both halves refer to the variable itself and copy nothing, so it must outlive the setting and
// stay at the same address.
template <class Value>
Setting<Value> Variable(Value& variable) {
    return {[&variable] { return variable; }, [&variable](Value value) { variable = value; }};
}

/// A flag of the window manager that is also kept in the preferences.
Setting<bool> StoredFlag(const char* preference, bool (ui::WindowManager::*get)() const,
                         void (ui::WindowManager::*set)(bool)) {
    // The manager is looked up at each call, and just the member pointers are kept. The
    // preference's name is kept as a bare pointer, so it has to be a string that lasts, such as a
    // literal.
    return {[get] { return (ui::WindowManager::Instance().*get)(); },
            [preference, set](bool on) {
                (ui::WindowManager::Instance().*set)(on);
                // This stores the value that was asked for; it is not read back from the manager.
                Client::Instance().StorePref(preference, on);
            }};
}

void SetDoubleScale(bool wanted) {
    ui::WindowManager& manager = ui::WindowManager::Instance();
    const ui::Point desktop = manager.GetMaximumSize();
    // Both sides must have room for twice the window; a desktop that is wide enough but one pixel
    // too low does not fit.
    const bool fits = desktop.X >= 2 * WindowWidth && desktop.Y >= 2 * WindowHeight;
    if (wanted && !fits)
        ui::Open<ErrorMessage>("Screen resolution error",
                               "Your screen size is too small to use this scale mode.");
    // A refused request still goes through the lines below, so it sets and stores scale 1. The
    // getter then answers false, and the refresh after the setter clears the check box again.
    const int scale = wanted && fits ? 2 : 1;
    manager.SetScale(scale);
    Client::Instance().StorePref("Scale", scale);
}

} // namespace

OptionsModel::OptionsModel(GameModel& game) {
    Simulation& sim = game.GetSimulation();
    // The simulation keeps the opposite flag, so both directions negate: ticking the box passes
    // true, which stores legacyHeat as false, which reads back as true.
    heatSimulation = {[&sim] { return !sim.legacyHeat; },
                      [&sim](bool on) { sim.legacyHeat = !on; }};
    ambientHeatSimulation = Variable(sim.ambientHeat);
    newtonianGravity = {[&game] { return game.NewtonianGravityEnabled(); },
                        [&game](bool on) { game.SetNewtonianGravity(on); }};
    // Anything but 0 reads as on, while a write leaves 1 or 0.
    waterEqualisation = {[&sim] { return sim.waterEqualisation != 0; },
                         [&sim](bool on) { sim.waterEqualisation = on; }};
    airMode = Variable(sim.air.airMode);
    gravityMode = Variable(sim.gravityMode);
    edgeMode = {[&game] { return game.GetEdgeMode(); },
                [&game](int mode) { game.SetEdgeMode(mode); }};

    using Manager = ui::WindowManager;
    // It has a setter of its own because the preference holds the scale as a number, 1 or 2, and
    // because the request can be refused. Any scale but 2 shows as off.
    doubleScale = {[] { return Manager::Instance().GetScale() == 2; }, SetDoubleScale};
    fullscreen = StoredFlag("Fullscreen", &Manager::GetFullscreen, &Manager::SetFullscreen);
    fastQuit = StoredFlag("FastQuit", &Manager::GetFastQuit, &Manager::SetFastQuit);
    // No variable stands behind this one: the preference itself is read and written each time.
    showAvatars = {[] { return Client::Instance().ReadPrefBool("ShowAvatars", true); },
                   [](bool on) { Client::Instance().StorePref("ShowAvatars", on); }};
}

OptionsView::OptionsView(ChildController& owner, const OptionsModel& model)
    : Dialog(ui::Centred, {300, 310}), controller(owner) {
    AddTitle("Simulation Options", ui::StyleLightBlue, 14);
    // These rows are 30 apart, which leaves no gap: the note of the first starts at 23 + 14 = 37
    // and is 16 high, so it ends at 53, where the next check box begins.
    AddSwitchAboveNote(23, "Heat simulation \bgIntroduced in version 34",
                       "Can cause odd behaviour when disabled", model.heatSimulation);
    AddSwitchAboveNote(53, "Ambient heat simulation \bgIntroduced in version 50",
                       "Can cause odd / broken behaviour with many saves",
                       model.ambientHeatSimulation);
    AddSwitchAboveNote(83, "Newtonian gravity \bgIntroduced in version 48",
                       "May cause poor performance on older computers", model.newtonianGravity);
    AddSwitchAboveNote(113, "Water equalisation \bgIntroduced in version 61",
                       "May cause poor performance with a lot of water", model.waterEqualisation);

    AddChoice(146, "Air Simulation Mode",
              {{"On", AIR_ON},
               {"Pressure off", AIR_PRESSURE_OFF},
               {"Velocity off", AIR_VELOCITY_OFF},
               {"Off", AIR_OFF},
               {"No Update", AIR_NO_UPDATE}},
              model.airMode);
    AddChoice(166, "Gravity Simulation Mode",
              {{"Vertical", GRAVITY_VERTICAL}, {"Off", GRAVITY_OFF}, {"Radial", GRAVITY_RADIAL}},
              model.gravityMode);
    AddChoice(186, "Edge Mode", {{"Void", EDGE_OPEN}, {"Solid", EDGE_SOLID}}, model.edgeMode);

    AddSwitchBesideNote(ProgramOptionsY, "Large screen", "Double window size for smaller screens",
                        model.doubleScale);
    AddSwitchBesideNote(230, "Fullscreen", "Fill the entire screen", model.fullscreen);
    AddSwitchBesideNote(250, "Fast Quit", "Always exit completely when hitting close",
                        model.fastQuit);
    AddSwitchBesideNote(270, "Show Avatars", "Disable if you have a slow connection",
                        model.showAvatars);

    ui::Button& okay = AddSoleButton("OK", [this] { controller.Dismiss(); });
    okay.Appearance.HorizontalAlign = ui::HorizontalAlignment::Centre;
    // The widgets were added without their values, and this first refresh fills them in. It must
    // follow the last added row, since it reaches just the widgets that have registered a
    // refresher by then.
    NotifySettingsChanged();
}

void OptionsView::AddSwitch(int y, const std::string& text, const Setting<bool>& setting) {
    auto& box = Add<ui::Checkbox>({Margin, y}, {Size.X - 6, RowHeight}, text);
    box.SetActionCallback([this, &setting](bool checked) {
        setting.set(checked);
        // It refreshes the other widgets too, and this one as well, because a setter may refuse or
        // change more than its own value.
        NotifySettingsChanged();
    });
    refreshers.emplace_back([&box, &setting] { box.SetChecked(setting.get()); });
}

void OptionsView::AddSwitchAboveNote(int y, const std::string& text, const std::string& note,
                                     const Setting<bool>& setting) {
    AddSwitch(y, text, setting);
    Add<ui::Label>({NoteOffset.X, y + NoteOffset.Y}, {Size.X - 28, RowHeight}, "\bg" + note,
                   ui::LeftText);
}

void OptionsView::AddSwitchBesideNote(int y, const std::string& text, const std::string& note,
                                      const Setting<bool>& setting) {
    // The note lies under the check box, which so takes the clicks on both.
    Add<ui::Label>({Margin + Graphics::TextWidth(text) + 20, y}, {Size.X - 28, RowHeight},
                   "\bg- " + note, ui::LeftText);
    AddSwitch(y, text, setting);
}

void OptionsView::AddChoice(int y, const std::string& text, const ui::DropDownOptions& options,
                            const Setting<int>& setting) {
    auto& choice =
        Add<ui::DropDown>({Size.X - Margin - ChoiceWidth, y}, {ChoiceWidth, RowHeight}, options);
    choice.SetActionCallback([this, &setting](const ui::DropDownOption& option) {
        setting.set(option.value);
        NotifySettingsChanged();
    });
    // The entry is found by its value and not by its place in the list, so the options may be
    // reordered freely.
    refreshers.emplace_back([&choice, &setting] { choice.SetOptionByValue(setting.get()); });
    // The label fills what the choice leaves free: in a window 300 wide it runs from 8 for 300 -
    // 16 - 80 = 204, up to 212, where the choice starts.
    Add<ui::Label>({Margin, y}, {Size.X - 2 * Margin - ChoiceWidth, RowHeight}, text, ui::LeftText);
}

// This runs inside the widgets' own callbacks, so setting a widget's value here must not fire its
// callback, or the two would call each other without end.
void OptionsView::NotifySettingsChanged() const {
    for (const auto& refresh : refreshers)
        refresh();
}

void OptionsView::HandlePaint(Graphics& g) {
    Dialog::HandlePaint(g);
    // The line falls at 206, between the edge mode's row, which ends at 186 + 16 = 202, and the
    // first program option at 210. It is drawn after the dialog, so that the background does not
    // cover it.
    const int y = Position.Y + ProgramOptionsY - 4;
    g.DrawLine(Position.X + 1, y, Position.X + Size.X - 1, y, White.WithAlpha(180));
}
