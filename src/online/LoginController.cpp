/*
 * Turns the view's two buttons into session changes on the client. A refused sign-in is shown in
 * the view, while success or signing out dismisses the screen and then replaces the session.
 */
#include "online/LoginController.h"

#include "client/Client.h"
#include "util/Product.h"

namespace {

/// The server's refusal of a banned user gives no reason, so this says where to find it.
std::string ExplainBan(std::string refusal) {
    // Must match the server's wording exactly, or the refusal is shown unchanged. Whatever follows
    // the phrase is kept, so an expiry still ends the sentence.
    constexpr std::string_view BanNotice = ". Ban expire in";
    if (const std::size_t at = refusal.find(BanNotice); at != std::string::npos)
        refusal.replace(at, BanNotice.size(),
                        ". Login at " + std::string(product::WebAddress) +
                            " in order to see the full ban reason. Ban expires in");
    return refusal;
}

} // namespace

void LoginController::Login(const std::string& userName, const std::string& password) {
    view.ShowStatus("Logging in...");
    const Result<UserSession> session = Client::Instance().SignIn(userName, password);
    if (!session) {
        view.ShowStatus("Error: " + ExplainBan(session.Error()));
        return;
    }
    view.ShowStatus("Logged in");
    Dismiss();
    Client::Instance().SetUserSession(*session);
}

void LoginController::SignOut() {
    Dismiss();
    Client::Instance().SetUserSession({});
}
