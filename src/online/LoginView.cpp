/*
 * Lays out the login form and animates its height. The buttons and the cancel request go to the
 * controller, which answers through `ShowStatus`. That sets only a target height, and each tick
 * moves the window towards it and keeps the buttons on its bottom edge.
 */
#include "online/LoginView.h"

#include "online/Glide.h"
#include "online/LoginController.h"
#include "online/Session.h"

namespace {

constexpr ui::Point InitialSize{200, 87};
constexpr int RowHeight = 17;

} // namespace

// The sign-in action reads the text boxes through `this` when it is clicked, so it may be set up
// before those two references are bound.
LoginView::LoginView(LoginController& owner)
    : Dialog(ui::Centred, InitialSize),
      controller(owner),
      status(Add<ui::Label>(
          {8, 67}, {184, 16}, "",
          ui::LabelStyle{.vertical = ui::VerticalAlignment::Top, .multiline = true})),
      signIn(Add<ui::Button>({100, 70}, {100, RowHeight}, "Sign in",
                             [this] { controller.Login(userName.GetText(), password.GetText()); })),
      signOut(
          Add<ui::Button>({0, 70}, {101, RowHeight}, "Sign Out", [this] { controller.SignOut(); })),
      userName(
          Add<ui::Textbox>({8, 25}, {184, RowHeight}, CurrentSession().UserName, "[username]")),
      password(Add<ui::Textbox>({8, 46}, {184, RowHeight}, "", "[password]")),
      targetHeight(InitialSize.Y) {
    Add<ui::Label>({4, 5}, {184, 16}, "Server login", ui::LeftText);
    status.Visible = false;

    signIn.Appearance.HorizontalAlign = ui::HorizontalAlignment::Right;
    signIn.Appearance.TextInactive = ui::StyleYellow;
    OkayButton = &signIn;
    signOut.AlignLeft();

    userName.AlignLeft();
    userName.Appearance.Icon = Icon::Username;
    password.AlignLeft();
    password.Appearance.Icon = Icon::Password;
    password.SetMasked(true);
    FocusComponent(&userName);
}

void LoginView::ShowStatus(std::string text) {
    status.SetText(std::move(text));
    status.AutoHeight();
    status.Visible = true;
    // The status sits where the buttons began, so the window grows by its height and 2 more: a
    // label of 16 pixels gives 87 + 16 + 2 = 105.
    targetHeight = InitialSize.Y + status.Size.Y + 2;
}

void LoginView::HandleUpdate(float /*dt*/) {
    Size = GlideTowards(Size, {InitialSize.X, targetHeight});
    // At the initial height this is 87 - 17 = 70, the position the constructor gave them.
    signIn.Position.Y = signOut.Position.Y = Size.Y - RowHeight;
}

void LoginView::HandleKeyDown(const ui::KeyEvent& event) {
    // From anywhere but the name box, Tab goes to the name.
    if (event.key == ui::key::Tab)
        FocusComponent(IsFocused(&userName) ? &password : &userName);
}

void LoginView::HandleCancelRequest(ui::CancelMethod /*method*/) {
    controller.Dismiss();
}
