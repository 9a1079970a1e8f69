#pragma once

#include "client/UserInfo.h"
#include "client/requests/RequestListener.h"
#include "dialogs/Dialog.h"
#include "interface/Textbox.h"

/// A user's public profile, which its owner can also edit here; made with `ui::Open`.
class ProfileActivity : public WindowActivity {
public:
    explicit ProfileActivity(const std::string& userName);

private:
    void ShowProfile(UserInfo received);
    /// In place of the profile, so that the window does not stay blank.
    void ShowLoadFailure(const std::string& reason);
    void AddEditors();
    void AddTexts();
    void AddHeading(int y, int width, std::string text);
    void Save();

    UserInfo profile;
    // Null unless the profile is the signed-in user's; the boxes also until it has arrived.
    ui::Button* saveButton = nullptr;
    ui::Textbox* location = nullptr;
    ui::Textbox* biography = nullptr;
    RequestListener listener;
};
