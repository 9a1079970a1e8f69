/*
 * Builds small windows that tell the player something or ask a question. Constructors lay out from
 * top to bottom: the message stretches the window, and the buttons then go to the new bottom edge.
 * Buttons act through `Closing`, which closes the prompt before it calls back. The `Blocking`
 * forms open the same windows, wait until they are closed and return what the callback stored.
 */
#include "dialogs/Prompts.h"

#include "interface/CopyTextButton.h"
#include "interface/ScrollPanel.h"
#include "interface/Textbox.h"

namespace {

template <class Kind, class... Arguments>
void OpenAndWait(Arguments&&... arguments) {
    ui::WindowManager::Instance().WaitUntilClosed(
        ui::Open<Kind>(std::forward<Arguments>(arguments)...));
}

} // namespace

// Must run before the bottom buttons are added, as these are placed from `Size.Y`. With a base
// height of 35, a message 24 high and a margin of 12, the window becomes 71 high and its buttons
// start at 55.
ui::Label& Prompt::AddMessage(int y, std::string message, int margin) {
    auto& label =
        Add<ui::Label>({4, y}, {Size.X - 8, ui::FitHeight}, std::move(message), ui::Paragraph);
    Size.Y += label.Size.Y + margin;
    return label;
}

// The window is closed before `then` runs, so a window opened by the callback does not compete
// with this one. `TextPrompt` still reads its text box in `then`, so the prompt's widgets have to
// outlast `Close`.
ui::ButtonAction Prompt::Closing(ui::ButtonAction then) {
    return [this, then = std::move(then)] {
        Close();
        if (then)
            then();
    };
}

ConfirmPrompt::ConfirmPrompt(std::string title, std::string message,
                             const ConfirmDialogueCallback& answered)
    : ConfirmPrompt(35, std::move(title), std::move(message), "Continue", answered) {}

ConfirmPrompt::ConfirmPrompt(std::string title, std::string message, std::string confirmText,
                             const ConfirmDialogueCallback& answered)
    : ConfirmPrompt(50, std::move(title), std::move(message), std::move(confirmText), answered) {}

ConfirmPrompt::ConfirmPrompt(int baseHeight, std::string title, std::string message,
                             std::string confirmText, const ConfirmDialogueCallback& answered)
    : Prompt(ui::Centred, {250, baseHeight}) {
    // This helper captures by reference but is used only within the constructor. The inner lambda
    // outlives it and therefore copies the callback and the answer.
    const auto answering = [&](PromptAnswer answer) {
        return Closing([answered, answer] {
            if (answered)
                answered(answer);
        });
    };
    AddTitle(std::move(title), ui::StyleAmber, 15);
    AddMessage(25, std::move(message), 12);
    AddCancelButton(0, Size.X - 75, "Cancel", answering(PromptAnswer::Cancelled));
    // Starts at 174, while "Cancel" is 175 wide, so the two buttons share one column of pixels as
    // their common border.
    AddOkayButton(Size.X - 76, 76, std::move(confirmText), answering(PromptAnswer::Confirmed))
        .Appearance.TextInactive = ui::StyleAmber;
}

bool ConfirmPrompt::Blocking(std::string title, std::string message, std::string confirmText) {
    // Counts as a refusal unless the okay button says otherwise, even if the prompt closes without
    // any answer.
    PromptAnswer given = PromptAnswer::Cancelled;
    OpenAndWait<ConfirmPrompt>(std::move(title), std::move(message), std::move(confirmText),
                               [&](PromptAnswer answer) { given = answer; });
    return given == PromptAnswer::Confirmed;
}

ErrorMessage::ErrorMessage(std::string title, std::string message, ErrorMessageCallback dismissed)
    : Prompt(ui::Centred, {200, 35}) {
    AddTitle(std::move(title), ui::StyleErrorRed);
    AddMessage(24, std::move(message), 12);
    // `dismissed` may be empty; `Closing` checks before calling it.
    AddSoleButton("Dismiss", Closing(std::move(dismissed)));
}

void ErrorMessage::Blocking(std::string title, std::string message) {
    OpenAndWait<ErrorMessage>(std::move(title), std::move(message));
}

InformationMessage::InformationMessage(std::string title, std::string message, bool large)
    : Prompt(ui::Centred, large ? ui::Point{400, 250} : ui::Point{200, 75}) {
    if (large) {
        auto& panel = Add<ui::ScrollPanel>({4, 24}, {392, 206});
        const auto& text =
            panel.Add<ui::Label>({4, 0}, {372, ui::FitHeight}, std::move(message), ui::Paragraph);
        // The label has fitted its height to the text by now, so the panel scrolls exactly as far
        // as the text needs, plus 4 pixels.
        panel.InnerSize.Y = text.Size.Y + 4;
    } else {
        Add<ui::Label>({4, 24}, {192, 60}, std::move(message), ui::TopLeftText);
    }
    AddTitle(std::move(title), ui::StyleLightBlue);
    AddSoleButton("Dismiss", Closing());
}

SaveIDMessage::SaveIDMessage(int saveID) : Prompt({184, 147}, {244, 90}) {
    const std::string saved = "Saved Successfully!";
    const std::string hint = "Click the box below to copy the save id";
    const std::string id = std::to_string(saveID);
    // Widths are measured from the text, so that the label and the box can be centred whatever the
    // number of digits.
    const int hintWidth = Graphics::TextWidth(hint) + 20;
    const int idWidth = Graphics::TextWidth(id) + 10;

    const std::string title = "Save ID";
    Add<ui::Label>({4, 5}, {Graphics::TextWidth(title) + 20, 16}, title,
                   ui::LeftText.In(ui::StyleLightBlue));
    Add<ui::Label>({4, 24}, {Graphics::TextWidth(saved) + 20, 16}, saved, ui::TopLeftText);
    auto& status = Add<ui::Label>({(Size.X - hintWidth) / 2, 35}, {hintWidth, 16}, hint,
                                  ui::CentredText.In(ui::StyleHintGrey));
    // Gets the hint label as well, so `status` has to be made first.
    Add<ui::CopyTextButton>({(Size.X - idWidth) / 2, 50}, {idWidth, 18}, id, status);
    // Only the cancel role is given, so this button is not registered as `OkayButton`.
    AddCancelButton(0, Size.X, "OK", Closing());
}

TextPrompt::TextPrompt(std::string title, std::string message, std::string text,
                       std::string placeholder, bool multiline,
                       const TextDialogueCallback& answered)
    : Prompt(ui::Centred, multiline ? ui::Point{300, 110} : ui::Point{200, 65}) {
    AddTitle(std::move(title), ui::StyleAmber, 18);
    const auto& label = AddMessage(25, std::move(message), 4);

    // For a message h pixels high the field starts at h + 32. A single line ends at h + 48 and its
    // buttons start at h + 53; with several lines it is h + 92 and h + 98. A change to a base
    // height, the margin or a field height has to keep that gap.
    const int fieldTop = label.Position.Y + label.Size.Y + 7;
    auto& field = Add<ui::Textbox>({4, fieldTop}, {Size.X - 8, multiline ? 60 : 16},
                                   std::move(text), std::move(placeholder));
    field.AlignLeft();
    if (multiline)
        field.Appearance.VerticalAlign = ui::VerticalAlignment::Top;
    field.SetMultiline(multiline);
    FocusComponent(&field);

    const auto answering = [&](PromptAnswer answer) {
        // `field` refers to the widget itself and not to a local, so the reference holds after the
        // constructor returns. The text is read on the click, and is passed on for "Cancel" too.
        return Closing([answered, answer, &field] {
            if (answered)
                answered(answer, field.GetText());
        });
    };
    const int half = Size.X / 2;
    // One pixel wider than half, to share its border with "Okay".
    AddCancelButton(0, half + 1, "Cancel", answering(PromptAnswer::Cancelled));
    auto& okay = AddOkayButton(half, half, "Okay", answering(PromptAnswer::Confirmed));
    okay.Appearance.HorizontalAlign = ui::HorizontalAlignment::Right;
    okay.Appearance.TextInactive = ui::StyleAmber;
}

std::string TextPrompt::Blocking(std::string title, std::string message, std::string text,
                                 std::string placeholder, bool multiline) {
    // Stays empty unless confirmed, so a caller cannot tell cancelling from confirming an empty
    // text.
    std::string given;
    const auto keep = [&](PromptAnswer answer, const std::string& typed) {
        if (answer == PromptAnswer::Confirmed)
            given = typed;
    };
    // `keep` writes to a local by reference, which works because this call returns only after the
    // prompt has closed.
    OpenAndWait<TextPrompt>(std::move(title), std::move(message), std::move(text),
                            std::move(placeholder), multiline, keep);
    return given;
}
