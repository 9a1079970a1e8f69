/*
 * Fetches a user's profile and fills a window with it, as plain text or, when that user is the one
 * signed in, in boxes that can be edited. The constructor makes only the bottom buttons and sends
 * the request; the rest follows in ShowProfile when the answer arrives, or a note in
 * ShowLoadFailure. Whether saveButton exists decides between AddEditors and AddTexts, so it has to
 * be set before the request goes out. Save sends the whole stored profile back with the location
 * and the biography replaced.
 */
#include "online/ProfileActivity.h"

#include "client/Client.h"
#include "client/requests/RequestBroker.h"
#include "dialogs/Prompts.h"
#include "interface/AvatarButton.h"
#include "interface/ScrollPanel.h"
#include "online/Session.h"

namespace {

constexpr int Width = 236;
constexpr int Height = 300;
constexpr int RowHeight = 15;
constexpr int LocationTop = 42;
constexpr int BiographyBottom = Height - 30; ///< a little above the buttons
constexpr ui::Colour TextGrey{180, 180, 180};

bool IsSignedInAs(const std::string& userName) {
    const UserSession session = CurrentSession();
    return session.IsSignedIn() && session.UserName == userName;
}

std::string OrElse(const std::string& text, const char* fallback) {
    return text.empty() ? fallback : text;
}

void OpenAvatarPage() {
    ui::WindowManager::Instance().GetDesktop().openUri(
        Client::Instance().SaveServerUrl("/Profile/Avatar.html"));
}

} // namespace

ProfileActivity::ProfileActivity(const std::string& userName)
    : WindowActivity(ui::Centred, {Width, Height}) {
    constexpr int ButtonTop = Height - RowHeight;
    if (IsSignedInAs(userName))
        saveButton = &Add<ui::Button>({Width / 2, ButtonTop}, {Width / 2, RowHeight}, "Save",
                                      [this] { Save(); });
    // Beside a Save button, Close is 119 wide and overlaps it by one pixel, as Save starts at 118;
    // alone it takes the full 236.
    Add<ui::Button>({0, ButtonTop}, {saveButton ? Width / 2 + 1 : Width, RowHeight}, "Close",
                    [this] { CloseActivity(); });

    RequestBroker::Instance().Submit(
        Client::Instance().GetUserInfoAsync(userName), listener,
        [this](UserInfo received) { ShowProfile(std::move(received)); },
        [this](const std::string& reason) { ShowLoadFailure(reason); });
}

void ProfileActivity::ShowLoadFailure(const std::string& reason) {
    constexpr int Lines = 3;
    // Three lines of 12 make 36 pixels, from 132 to 168, which centres the note on the window's
    // middle at 150.
    auto& note =
        Add<ui::Label>({4, Height / 2 - Lines * 6}, {Width - 8, Lines * 12}, "\bo" + reason);
    note.SetMultiline(true);
}

void ProfileActivity::ShowProfile(UserInfo received) {
    profile = std::move(received);
    Add<ui::AvatarButton>({Width - 48, 8}, {40, 40}, profile.UserName);
    AddHeading(5, Width - 131, profile.UserName);
    AddHeading(25, Width - 56, "Location");
    if (saveButton)
        AddEditors();
    else
        AddTexts();
}

void ProfileActivity::AddEditors() {
    Add<ui::Button>({Width - 131, 5}, {75, RowHeight}, "Edit Avatar", OpenAvatarPage);

    location = &Add<ui::Textbox>({8, LocationTop}, {Width - 64, 17}, profile.Location);
    location->AlignLeft();

    constexpr int BiographyTop = 86;
    AddHeading(BiographyTop - 17, Width - 8, "Biography");
    biography = &Add<ui::Textbox>({8, BiographyTop}, {Width - 16, BiographyBottom - BiographyTop},
                                  profile.Biography);
    biography->AlignLeft();
    biography->Appearance.VerticalAlign = ui::VerticalAlignment::Top;
    biography->SetMultiline(true);
}

void ProfileActivity::AddTexts() {
    Add<ui::Label>({4, LocationTop}, {Width - 56, 12}, OrElse(profile.Location, "\bg(no location)"),
                   ui::LeftText.In(TextGrey));

    constexpr int BiographyTop = 81;
    AddHeading(BiographyTop - 17, Width - 8, "Biography");
    auto& text = Add<ui::Label>(
        {4, BiographyTop}, {Width - 8, ui::FitHeight}, OrElse(profile.Biography, "\bg(no bio)"),
        ui::LabelStyle{.horizontal = ui::HorizontalAlignment::Left, .multiline = true}.In(
            TextGrey));
    // From 81 down to 270 there is room for 189 pixels of text; a taller biography moves into a
    // scroll panel of that height.
    if (BiographyTop + text.Size.Y <= BiographyBottom)
        return;

    auto& panel =
        Add<ui::ScrollPanel>({1, BiographyTop}, {Width - 2, BiographyBottom - BiographyTop});
    panel.InnerSize = {Width, text.Size.Y + 8};
    RemoveComponent(text);
    // Inside the panel the position counts from the panel's content; 4 pixels above the text and 4
    // below make up the 8 added to the inner height.
    text.Position = {4, 4};
    panel.AddComponent(text);
}

void ProfileActivity::AddHeading(int y, int width, std::string text) {
    Add<ui::Label>({4, y}, {width, RowHeight}, std::move(text), ui::LeftText);
}

void ProfileActivity::Save() {
    // The button is there before the profile has arrived, when there are no boxes to read yet.
    if (!biography)
        return;
    // Stays disabled until the answer, so that a second press cannot send another request. Only a
    // failure enables it again, since success closes the window.
    saveButton->SetEnabled(false);
    saveButton->SetText("Saving...");
    profile.Location = location->GetText();
    profile.Biography = biography->GetText();
    RequestBroker::Instance().Submit(
        Client::Instance().SaveUserInfoAsync(profile), listener,
        [this](std::monostate) { CloseActivity(); },
        [this](const std::string& reason) {
            saveButton->SetEnabled(true);
            saveButton->SetText("Save");
            ui::Open<ErrorMessage>("Error", reason);
        });
}
