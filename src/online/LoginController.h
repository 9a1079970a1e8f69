#pragma once

#include "dialogs/ChildController.h"
#include "online/LoginView.h"

/// The sign-in screen. It hands its result to the `Client`, which tells everybody who listens.
class LoginController : public ChildController {
public:
    ui::Window& GetView() override { return view; }

    /// Blocks until the server has answered. A refusal leaves the screen open and the session as
    /// it was.
    void Login(const std::string& userName, const std::string& password);
    void SignOut();

private:
    LoginView view{*this};
};
