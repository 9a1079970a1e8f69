/*
 * Draws the field with the renderer's current modes and lets the player change them by check
 * boxes, preset buttons and digit keys. Two tables describe the controls, and the constructor
 * turns them into widgets whose callbacks change the renderer, either through the model or by
 * applying a preset. The renderer alone decides what is on: after a change the boxes are set again
 * from it. Tooltips take a separate path: a request leaves a text and a flag, the next update
 * turns the flag into a presence, and painting turns the presence into opacity.
 */
#include "dialogs/RenderOptions.h"

#include "interface/Button.h"
#include "interface/Checkbox.h"
#include "renderer/Renderer.h"
#include "util/Numbers.h"

#include <algorithm>
#include <utility>

namespace {

using enum RenderModel::Group;

// `preset` becomes the index into `RenderPresets()`, so the order of the table below has no
// bearing on which preset a button loads.
struct PresetButton {
    PresetId preset;
    ui::Point position;
    Icon icon;
    const char* tooltip;
};

// Columns start 39 apart and rows 18 apart, which leaves gaps of 9 and 5 between buttons of this
// size.
constexpr ui::Point PresetButtonSize{30, 13};
constexpr PresetButton PresetButtons[] = {
    {PRESET_VELOCITY, {575, 390}, Icon::Velocity, "Velocity display mode preset"},
    {PRESET_PRESSURE, {575, 408}, Icon::Pressure, "Pressure display mode preset"},
    {PRESET_PERSISTENT, {536, 390}, Icon::Persistent, "Persistent display mode preset"},
    {PRESET_FIRE, {536, 408}, Icon::Fire, "Fire display mode preset"},
    {PRESET_BLOB, {497, 390}, Icon::Blob, "Blob display mode preset"},
    {PRESET_HEAT, {497, 408}, Icon::Heat, "Heat display mode preset"},
    {PRESET_FANCY, {458, 390}, Icon::Blur, "Fancy display mode preset"},
    {PRESET_NOTHING, {458, 408}, Icon::Basic, "Nothing display mode preset"},
    {PRESET_HEAT_GRADIENT, {419, 390}, Icon::Gradient, "Heat gradient display mode preset"},
    {PRESET_ALT_VELOCITY, {419, 408}, Icon::AltAir, "Alternative Velocity display mode preset"},
    {PRESET_LIFE_GRADIENT, {380, 390}, Icon::Life, "Life display mode preset"},
};

struct ModeSwitch {
    const char* name;
    RenderModel::Mode mode;
    ui::Point position;
    Icon icon;
    const char* tooltip;
};

// Boxes within a group start 32 apart across and 18 down, so this size leaves 2 between them. A
// group must end short of its separator: the last Render column covers 65 to 94, and the line is
// at 98.
constexpr ui::Point ModeBoxSize{30, 16};
// clang-format off
constexpr ModeSwitch ModeSwitches[] = {
    {"Effects", {Render, RENDER_EFFE}, {1, 388}, Icon::Effect,
     "Adds Special flare effects to some elements"},
    {"Fire", {Render, RENDER_FIRE}, {1, 406}, Icon::Fire,
     "Fire effect for gasses"},
    {"Glow", {Render, RENDER_GLOW}, {33, 388}, Icon::Glow,
     "Glow effect on some elements"},
    {"Blur", {Render, RENDER_BLUR}, {33, 406}, Icon::Blur,
     "Blur effect for liquids"},
    {"Blob", {Render, RENDER_BLOB}, {65, 388}, Icon::Blob,
     "Makes everything be drawn like a blob"},
    {"Point", {Render, RENDER_BASC}, {65, 406}, Icon::Basic,
     "Basic rendering, without this, most things will be invisible"},

    {"Alt. Air", {Display, DISPLAY_AIRC}, {103, 388}, Icon::AltAir,
     "Displays pressure as red and blue, and velocity as white"},
    {"Pressure", {Display, DISPLAY_AIRP}, {103, 406}, Icon::Pressure,
     "Displays pressure, red is positive and blue is negative"},
    {"Velocity", {Display, DISPLAY_AIRV}, {135, 388}, Icon::Velocity,
     "Displays velocity and positive pressure: up/down adds blue, right/left adds red, "
     "still pressure adds green"},
    {"Air-heat", {Display, DISPLAY_AIRH}, {135, 406}, Icon::Heat,
     "Displays the temperature of the air like heat display does"},
    {"Warp", {Display, DISPLAY_WARP}, {173, 406}, Icon::Warp,
     "Gravity lensing, Newtonian Gravity bends light with this on"},
    {"Effect", {Display, DISPLAY_EFFE}, {173, 388}, Icon::Effect,
     "Does nothing"},
    {"Persistent", {Display, DISPLAY_PERS}, {205, 388}, Icon::Persistent,
     "Element paths persist on the screen for a while"},

    {"Heat", {Colour, COLOUR_HEAT}, {243, 388}, Icon::Heat,
     "Displays temperatures of the elements, dark blue is coldest, pink is hottest"},
    {"Life", {Colour, COLOUR_LIFE}, {243, 406}, Icon::Life,
     "Displays the life value of elements in greyscale gradients"},
    {"H-Gradient", {Colour, COLOUR_GRAD}, {275, 406}, Icon::Gradient,
     "Changes colors of elements slightly to show heat diffusing through them"},
    {"Basic", {Colour, COLOUR_BASC}, {275, 388}, Icon::Basic,
     "No special effects at all for anything, overrides all other options and deco"},
};
// clang-format on

constexpr int Separators[] = {98, 168, 238, 308};

/// A tooltip is opaque well before this, so it lingers before it begins to fade.
constexpr int FullPresence = 120;
// From a presence of 51 on, the product is at least 255. A tooltip at full presence can therefore
// lose 69 before it begins to turn transparent.
constexpr int AlphaPerPresence = 5;

} // namespace

// A colour mode is a single value and has to match exactly. Render and display modes share one
// word of bits per group, so the bits of other modes are ignored there.
bool RenderModel::IsOn(Mode mode) const {
    if (mode.group == Colour)
        return renderer.GetColourMode() == mode.bits;
    const unsigned word =
        mode.group == Render ? renderer.GetRenderMode() : renderer.GetDisplayMode();
    // A mode of several bits is on only when the word holds each of them: for bits 6, a word of 2
    // leaves 2, which is not 6, so the mode is off.
    return (word & mode.bits) == mode.bits;
}

void RenderModel::Switch(Mode mode, bool on) {
    switch (mode.group) {
    case Render:
        return on ? renderer.AddRenderMode(mode.bits) : renderer.RemoveRenderMode(mode.bits);
    case Display:
        return on ? renderer.AddDisplayMode(mode.bits) : renderer.RemoveDisplayMode(mode.bits);
    // Colour modes replace one another instead of adding up, so switching one off has to put the
    // default in its place.
    case Colour: return renderer.SetColourMode(on ? mode.bits : COLOUR_DEFAULT);
    }
}

// Needs a model that is already built, since the last step reads it; `RenderController` therefore
// declares its model before its view. The owner is only stored, as it is still under construction.
RenderView::RenderView(ChildController& owner, RenderModel& modes)
    : Window({0, 0}, {FieldWidth, WindowHeight}), controller(owner), model(modes) {
    for (const PresetButton& each : PresetButtons) {
        auto& button = Add<ui::Button>(each.position, PresetButtonSize, "", each.tooltip,
                                       [this, preset = each.preset] { LoadRenderPreset(preset); });
        button.SetIcon(each.icon);
    }
    for (const ModeSwitch& each : ModeSwitches) {
        auto& box = Add<ui::Checkbox>(each.position, ModeBoxSize, each.name, each.tooltip);
        box.SetIcon(each.icon);
        // Refreshes the other boxes as well as this one, because choosing a colour mode must clear
        // the box of the previous one.
        box.SetActionCallback([this, mode = each.mode](bool checked) {
            model.Switch(mode, checked);
            ShowModes();
        });
        boxes.push_back({&box, each.mode});
    }
    ShowModes();
}

// `index` must be a valid position in `RenderPresets()`. The boxes are set again because a preset
// may change several modes at once.
void RenderView::LoadRenderPreset(int index) {
    model.GetRenderer().ApplyPreset(RenderPresets()[index]);
    ShowModes();
}

void RenderView::ShowModes() {
    for (const auto& [box, mode] : boxes)
        box->SetChecked(model.IsOn(mode));
}

// Only notes the request. A tooltip has to be requested again between updates to stay up, since
// each update consumes the flag.
void RenderView::ShowTooltip(ui::Component& /*sender*/, ui::Point /*inSender*/,
                             const std::string& text) {
    tooltip = text;
    tooltipWanted = true;
}

// Presence rises twice as fast as it falls. A step is at least 1, so that a tiny `dt` still moves
// it. With a `dt` of 1, it takes 60 updates to rise from 0 to 120 and 120 to fall back.
void RenderView::HandleUpdate(float dt) {
    const auto step = [](float amount) { return std::clamp(ToInt(amount), 1, FullPresence); };
    const int change = std::exchange(tooltipWanted, false) ? step(2 * dt) : -step(dt);
    tooltipPresence = std::clamp(tooltipPresence + change, 0, FullPresence);
}

void RenderView::HandlePaint(Graphics& g) {
    g.Clear();
    Renderer& renderer = model.GetRenderer();
    renderer.ClearScreen();
    renderer.RenderFrame();
    renderer.FinishRender();

    g.DrawLine(0, FieldHeight, FieldWidth - 1, FieldHeight, ui::StyleFrameGrey);
    for (const int x : Separators)
        g.DrawLine(x, FieldHeight, x, WindowHeight, ui::StyleFrameGrey);
    g.DrawLine(FieldWidth, 0, FieldWidth, WindowHeight, White);
    // Drawn last, over the lowest part of the field. The text outlives its request, so it can
    // still be shown while it fades; a presence of 30 gives an alpha of 150.
    if (tooltipPresence > 0)
        g.DrawText(6, FieldHeight - Graphics::LineHeight, tooltip,
                   White.WithAlpha(ClampToByte(tooltipPresence * AlphaPerPresence)));
}

void RenderView::HandleMouseDown(ui::Point at, int /*button*/) {
    // A click on the field or to the right of it leaves the screen. One in the strip, its top line
    // included, keeps it open, so missing a control by a little does not close it.
    if (at.X > FieldWidth || at.Y < FieldHeight)
        controller.Dismiss();
}

void RenderView::HandleKeyDown(const ui::KeyEvent& event) {
    // Has to come before the digit test, which would take the same key as preset 1. The other
    // digits ignore Shift; '7' loads index 7.
    if (event.shift && event.key == '1')
        LoadRenderPreset(PRESET_LIFE_GRADIENT);
    else if (event.key >= '0' && event.key <= '9')
        LoadRenderPreset(event.key - '0');
}
