// Small modal messages and questions, shown with `ui::Open<ErrorMessage>("Error", text)`. A prompt
// closes before its callback runs. One that is closed from outside, as by a quit request, calls
// nobody, and its `Blocking` form answers as if cancelled.
#pragma once

#include "dialogs/Dialog.h"

enum class PromptAnswer { Cancelled, Confirmed };

using ConfirmDialogueCallback = std::function<void(PromptAnswer)>;
using ErrorMessageCallback = std::function<void()>;
/// Gets the text with either answer.
using TextDialogueCallback = std::function<void(PromptAnswer, const std::string& text)>;

/// What the prompts share: a grey frame, and a height that grows with the message.
class Prompt : public Dialog {
protected:
    Prompt(ui::Point position, ui::Point size) : Dialog(position, size, ui::StyleFrameGrey) {}

    /// Adds a wrapped text, and makes the window taller by its height and `margin`.
    ui::Label& AddMessage(int y, std::string message, int margin);
    /// An action that closes the prompt and then runs `then`, if given.
    ui::ButtonAction Closing(ui::ButtonAction then = {});
};

class ConfirmPrompt : public Prompt {
public:
    /// With the buttons "Cancel" and "Continue".
    ConfirmPrompt(std::string title, std::string message, const ConfirmDialogueCallback& answered);
    ConfirmPrompt(std::string title, std::string message, std::string confirmText,
                  const ConfirmDialogueCallback& answered);

    /// Waits for the answer in a nested main loop.
    static bool Blocking(std::string title, std::string message, std::string confirmText);

private:
    ConfirmPrompt(int baseHeight, std::string title, std::string message, std::string confirmText,
                  const ConfirmDialogueCallback& answered);
};

class ErrorMessage : public Prompt {
public:
    ErrorMessage(std::string title, std::string message, ErrorMessageCallback dismissed = {});

    static void Blocking(std::string title, std::string message);
};

class InformationMessage : public Prompt {
public:
    /// Only a large one wraps and scrolls its message.
    InformationMessage(std::string title, std::string message, bool large = false);
};

/// Offers the id of a save that was just uploaded for copying.
class SaveIDMessage : public Prompt {
public:
    explicit SaveIDMessage(int saveID);

protected:
    void HandleCancelRequest(ui::CancelMethod /*method*/) override { Close(); }
};

class TextPrompt : public Prompt {
public:
    TextPrompt(std::string title, std::string message, std::string text, std::string placeholder,
               bool multiline, const TextDialogueCallback& answered);

    /// The text when confirmed, otherwise empty.
    static std::string Blocking(std::string title, std::string message, std::string text,
                                std::string placeholder, bool multiline);
};
