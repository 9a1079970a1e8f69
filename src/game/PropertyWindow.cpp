// The property tool's window: it sets one field throughout a body of particles.
#include "dialogs/Prompts.h"
#include "game/Tools.h"
#include "interface/DropDown.h"
#include "interface/Textbox.h"
#include "simulation/FieldDescriptor.h"
#include "simulation/Simulation.h"

#include <sstream>
#include <variant>

namespace {

/// Whatever follows the number is ignored.
template <class Number>
std::optional<double> ReadNumber(const std::string& text, int base = 10) {
    // Extraction fails on text without a leading number and on a number too large for the type,
    // and either gives an empty result. "12abc" gives 12. A double holds any 32-bit integer
    // exactly, so nothing is lost in returning one.
    std::istringstream stream(text);
    Number number{};
    stream >> (base == 16 ? std::hex : std::dec) >> number;
    return stream ? std::optional<double>(number) : std::nullopt;
}

/// The digits after "0x" or "#", if the text begins so.
std::optional<std::string> HexDigits(const std::string& text) {
    // The prefix has to be the very start of the text and in lower case, and something must follow
    // it: a bare "#" does not count as hexadecimal.
    for (const std::string_view prefix : {"0x", "#"})
        if (text.starts_with(prefix) && text.size() > prefix.size())
            return text.substr(prefix.size());
    return std::nullopt;
}

// The type sets the range even for hexadecimal: "#FFFFFFFF" is read as an unsigned value, but it
// overflows a 32-bit int and is refused there.
template <class Integer>
std::optional<double> ReadInteger(const std::string& text) {
    if (const std::optional<std::string> digits = HexDigits(text))
        return ReadNumber<Integer>(*digits, 16);
    return ReadNumber<Integer>(text);
}

/// For the kinds of field that a particle has; the error when the text does not do.
std::variant<double, const char*> ReadValue(const std::string& text, FieldKind kind,
                                            const Simulation& sim) {
    std::optional<double> number;
    switch (kind) {
    case FieldKind::Float: number = ReadNumber<float>(text); break;
    case FieldKind::UInt: number = ReadInteger<unsigned>(text); break;
    case FieldKind::Int: number = ReadInteger<int>(text); break;
    // Three readings are tried in order: hexadecimal, the name of an element, a decimal number.
    // "#10" thus gives 16. Id 0 counts as found, so the test is for 0 or more.
    case FieldKind::ParticleInt:
        // A number written in hexadecimal is taken as such even where an element has that name.
        if (HexDigits(text))
            number = ReadInteger<int>(text);
        else if (const int id = sim.ElementIdByName(text); id >= 0)
            number = id;
        else
            number = ReadNumber<int>(text);
        break;
    default: return "Invalid property";
    }
    if (!number)
        return "Invalid value provided";
    return *number;
}

// An entry's value is its index among the described fields, taken before the entry is pushed, so
// the first gets 0. SetProperty uses it as a subscript, so the fields must keep their order
// between the two calls.
ui::DropDownOptions FieldOptions() {
    ui::DropDownOptions options;
    for (const FieldDescriptor& field : Particle::DescribeFields())
        options.push_back({std::string(field.name), static_cast<int>(options.size())});
    return options;
}

class PropertyWindow final : public WindowActivity {
public:
    PropertyWindow(Simulation& simulation, ui::Point clicked)
        : WindowActivity(ui::Centred, {200, 87}, ui::StyleFrameGrey),
          sim(simulation),
          cell(clicked),
          property(Add<ui::DropDown>({8, 25}, {184, 17}, FieldOptions())),
          value(Add<ui::Textbox>({8, 46}, {184, 16}, "", "[value]")) {
        Add<ui::Label>({4, 5}, {192, 14}, "Edit property", ui::TopLeftText.In(ui::StyleLightBlue));
        // The window closes first, so that an error message does not open on top of it.
        // SetProperty still reads the text and the choice afterwards, so closing must not destroy
        // the window at once.
        OkayButton = &Add<ui::Button>({0, 70}, {200, 17}, "OK", [this] {
            CloseActivity();
            SetProperty();
        });
        OkayButton->AlignLeft();
        property.SetOptionByValue(0);
        // Once a property is picked, typing goes straight to the value.
        property.SetActionCallback([this](const ui::DropDownOption&) { FocusComponent(&value); });
        value.AlignLeft();
        FocusComponent(&value);
    }

private:
    void HandleCancelRequest(ui::CancelMethod /*method*/) override { CloseActivity(); }

    // The values are consecutive indices, so one less or one more is the neighbouring entry. At
    // the ends this asks for -1 or for the number of entries, which must leave the choice as it
    // was, since it later serves as a subscript.
    void HandleKeyDown(const ui::KeyEvent& event) override {
        if (event.key == ui::key::Up)
            property.SetOptionByValue(property.GetOption().value - 1);
        else if (event.key == ui::key::Down)
            property.SetOptionByValue(property.GetOption().value + 1);
    }

    // An empty value just closes the window, without a message. Otherwise the text is read for the
    // field's kind, and a "type" must also name an enabled element before anything is written. The
    // number declared in the second condition is still in scope in the last branch.
    void SetProperty() {
        if (value.GetText().empty())
            return;
        const FieldDescriptor& field = Particle::DescribeFields()[property.GetOption().value];
        const std::variant<double, const char*> read = ReadValue(value.GetText(), field.kind, sim);
        if (const char* const* reason = std::get_if<const char*>(&read))
            Refuse(*reason);
        else if (const double number = std::get<double>(read);
                 field.name == "type" && !sim.IsEnabledElement(ToInt(number)))
            Refuse("Invalid Particle Type");
        else
            sim.FloodProperty(cell.X, cell.Y, field, number);
    }

    static void Refuse(const char* reason) {
        ui::Open<ErrorMessage>("Could not set property", reason);
    }

    Simulation& sim;
    ui::Point cell;
    ui::DropDown& property;
    ui::Textbox& value;
};

} // namespace

// The click itself changes nothing. It fixes the cell where the flood will start, and the brush
// plays no part.
void PropertyTool::ClickAt(Simulation& sim, const Brush& /*brush*/, ui::Point at) {
    ui::Open<PropertyWindow>(sim, at);
}
