// The widgets that scripts can make. A callback's first argument is the widget itself.
#include "interface/Button.h"
#include "interface/Checkbox.h"
#include "interface/ProgressBar.h"
#include "interface/Slider.h"
#include "interface/Textbox.h"
#include "scripting/Calls.h"
#include "scripting/LuaComponent.h"
#include "scripting/Namespaces.h"
#include "scripting/ScriptBinding.h"

namespace script {
namespace {

/// Texts go out as copies: pushing one may run a finaliser, which may change the widget.
int TextProperty(lua_State* L, auto& widget) {
    return Property(L, std::string(widget.GetText()), [&] { widget.SetText(CheckText(L, 1)); });
}

// A script's handle on one button. It holds a reference, bound once in the constructor, so it
// stays tied to that same widget for its whole life.
class LuaButton final : public LuaComponent {
public:
    static constexpr const char* className = "Button";

    explicit LuaButton(lua_State* L)
        : button(Make<ui::Button>(Placement(L), OptText(L, 5), OptText(L, 6))) {
        // `actionRef` is read at the time of the press, so a script may set or replace its
        // callback long after the button was made. The lambda holds `this`, and so must not be
        // called once this object is gone.
        button.SetActionCallback([this] { Notify(actionRef, selfRef); });
    }

    int Action(lua_State* L) { return SetCallback(L, actionRef); }
    int Text(lua_State* L) {
        // Stricter than the other widgets' `Text`: a number is refused here instead of being
        // turned into a string. With no argument the call only reads, so there is nothing to
        // check.
        if (lua_gettop(L) > 0)
            luaL_checktype(L, 1, LUA_TSTRING);
        return TextProperty(L, button);
    }
    int Enabled(lua_State* L) {
        // The current value is fetched on every call, even one that sets, because it is an
        // ordinary argument. The change sits in a lambda, so that `Property` decides whether it
        // happens.
        return Property(L, button.GetEnabled(), [&] { button.SetEnabled(CheckBoolean(L)); });
    }

private:
    ui::Button& button;
    Reference actionRef;
};

// Only methods listed here are handed to `Register`, so a new one needs a row as well as a
// function. `Position`, `Size` and `Visible` are inherited from `LuaComponent`.
constexpr ScriptMethod<LuaButton> ButtonMethods[] = {
    {"action", &LuaButton::Action},     {"text", &LuaButton::Text},
    {"position", &LuaButton::Position}, {"size", &LuaButton::Size},
    {"visible", &LuaButton::Visible},   {"enabled", &LuaButton::Enabled},
};

// The plainest of the widgets: it reports nothing back, so it needs neither a callback nor a
// reference to one.
class LuaLabel final : public LuaComponent {
public:
    static constexpr const char* className = "Label";

    explicit LuaLabel(lua_State* L) : label(Make<ui::Label>(Placement(L), OptText(L, 5))) {}

    int Text(lua_State* L) { return TextProperty(L, label); }

private:
    ui::Label& label;
};

constexpr ScriptMethod<LuaLabel> LabelMethods[] = {
    {"text", &LuaLabel::Text},
    {"position", &LuaLabel::Position},
    {"size", &LuaLabel::Size},
    {"visible", &LuaLabel::Visible},
};

class LuaTextbox final : public LuaComponent {
public:
    static constexpr const char* className = "Textbox";

    explicit LuaTextbox(lua_State* L)
        : textbox(Make<ui::Textbox>(Placement(L), OptText(L, 5), OptText(L, 6))) {
        textbox.AlignLeft();
        // The widget's general action callback is what scripts know as `onTextChanged`. The
        // callback gets only the textbox and has to ask it for the text.
        textbox.SetActionCallback([this] { Notify(onTextChangedRef, selfRef); });
    }

    int Text(lua_State* L) { return TextProperty(L, textbox); }
    int ReadOnly(lua_State* L) {
        return Property(L, textbox.GetReadOnly(), [&] { textbox.SetReadOnly(CheckBoolean(L)); });
    }
    int OnTextChanged(lua_State* L) { return SetCallback(L, onTextChangedRef); }

private:
    ui::Textbox& textbox;
    Reference onTextChangedRef;
};

constexpr ScriptMethod<LuaTextbox> TextboxMethods[] = {
    {"text", &LuaTextbox::Text},
    {"readonly", &LuaTextbox::ReadOnly},
    {"onTextChanged", &LuaTextbox::OnTextChanged},
    {"position", &LuaTextbox::Position},
    {"size", &LuaTextbox::Size},
    {"visible", &LuaTextbox::Visible},
};

class LuaCheckbox final : public LuaComponent {
public:
    static constexpr const char* className = "Checkbox";

    explicit LuaCheckbox(lua_State* L) : checkbox(Make<ui::Checkbox>(Placement(L), OptText(L, 5))) {
        // The state arrives from the checkbox and is passed on after the widget, so a script's
        // callback gets both without calling `checked`.
        checkbox.SetActionCallback([this](bool checked) { Notify(actionRef, selfRef, checked); });
    }

    int Action(lua_State* L) { return SetCallback(L, actionRef); }
    int Text(lua_State* L) { return TextProperty(L, checkbox); }
    int Checked(lua_State* L) {
        // Takes a value of any type, by Lua's own rule: `nil` and `false` clear the box, and
        // everything else ticks it, including 0 and an empty string.
        return Property(L, checkbox.GetChecked(),
                        [&] { checkbox.SetChecked(lua_toboolean(L, 1)); });
    }

private:
    ui::Checkbox& checkbox;
    Reference actionRef;
};

constexpr ScriptMethod<LuaCheckbox> CheckboxMethods[] = {
    {"action", &LuaCheckbox::Action},     {"text", &LuaCheckbox::Text},
    {"position", &LuaCheckbox::Position}, {"size", &LuaCheckbox::Size},
    {"visible", &LuaCheckbox::Visible},   {"checked", &LuaCheckbox::Checked},
};

class LuaSlider final : public LuaComponent {
public:
    static constexpr const char* className = "Slider";

    explicit LuaSlider(lua_State* L)
        : slider(Make<ui::Slider>(Placement(L), OptInt(L, 5, DefaultSteps))) {
        // As with the checkbox, the new value follows the widget in the callback's arguments.
        slider.SetActionCallback([this](int value) { Notify(onValueChangedRef, selfRef, value); });
    }

    int OnValueChanged(lua_State* L) { return SetCallback(L, onValueChangedRef); }
    int Value(lua_State* L) {
        return Property(L, slider.GetValue(), [&] { slider.SetValue(ReadInt(L, 1)); });
    }
    int Steps(lua_State* L) {
        return Property(L, slider.GetSteps(), [&] { slider.SetSteps(ReadInt(L, 1)); });
    }

private:
    // Used when a script leaves out the fifth argument.
    static constexpr int DefaultSteps = 10;

    ui::Slider& slider;
    Reference onValueChangedRef;
};

constexpr ScriptMethod<LuaSlider> SliderMethods[] = {
    {"onValueChanged", &LuaSlider::OnValueChanged},
    {"position", &LuaSlider::Position},
    {"size", &LuaSlider::Size},
    {"visible", &LuaSlider::Visible},
    {"value", &LuaSlider::Value},
    {"steps", &LuaSlider::Steps},
};

class LuaProgressBar final : public LuaComponent {
public:
    static constexpr const char* className = "ProgressBar";

    // Argument 5 is a whole number here and the text moves to 6, whereas a button, label, textbox
    // or checkbox has its first text at 5.
    explicit LuaProgressBar(lua_State* L)
        : progressBar(Make<ui::ProgressBar>(Placement(L), OptInt(L, 5), OptText(L, 6))) {}

    int Progress(lua_State* L) {
        return Property(L, progressBar.GetProgress(),
                        [&] { progressBar.SetProgress(ReadInt(L, 1)); });
    }
    int Status(lua_State* L) {
        // `TextProperty` can't serve here, since it calls `GetText` and `SetText`. The copy is
        // made by hand for the same reason as there.
        return Property(L, std::string(progressBar.GetStatus()),
                        [&] { progressBar.SetStatus(CheckText(L, 1)); });
    }

private:
    ui::ProgressBar& progressBar;
};

constexpr ScriptMethod<LuaProgressBar> ProgressBarMethods[] = {
    {"position", &LuaProgressBar::Position}, {"size", &LuaProgressBar::Size},
    {"visible", &LuaProgressBar::Visible},   {"progress", &LuaProgressBar::Progress},
    {"status", &LuaProgressBar::Status},
};

} // namespace

void OpenWidgetClasses(lua_State* L) {
    // Each class goes with its own table. A further widget needs a class, a table and a line here.
    ScriptBinding<LuaButton>::Register(L, ButtonMethods);
    ScriptBinding<LuaLabel>::Register(L, LabelMethods);
    ScriptBinding<LuaTextbox>::Register(L, TextboxMethods);
    ScriptBinding<LuaCheckbox>::Register(L, CheckboxMethods);
    ScriptBinding<LuaSlider>::Register(L, SliderMethods);
    ScriptBinding<LuaProgressBar>::Register(L, ProgressBarMethods);
}

} // namespace script
