#pragma once

#include "dialogs/Dialog.h"
#include "interface/Textbox.h"

class LoginController;

/// Asks for a name and a password, and grows to show what the server said.
class LoginView : public Dialog {
public:
    explicit LoginView(LoginController& owner);

    void ShowStatus(std::string text);

protected:
    void HandleUpdate(float dt) override;
    void HandleKeyDown(const ui::KeyEvent& event) override;
    void HandleCancelRequest(ui::CancelMethod method) override;

private:
    LoginController& controller;
    ui::Label& status;
    ui::Button& signIn;
    ui::Button& signOut;
    ui::Textbox& userName;
    ui::Textbox& password;
    int targetHeight;
};
