/*
 * Requests a user's picture, draws it once it is there, and runs an action on a left click. Update
 * starts the request, whose callback stores the picture that Paint looks for.
 */
#include "interface/AvatarButton.h"

#include "client/requests/RequestBroker.h"

namespace ui {

AvatarButton::AvatarButton(Point position, Point size, std::string user,
                           AvatarButtonAction onActivated)
    : Component(position, size), userName(std::move(user)), activated(std::move(onActivated)) {}

void AvatarButton::Update(float) {
    if (avatar || requested || userName.empty())
        return;
    // Set before the call and not reset here, so later ticks do not ask again while the picture is
    // still missing.
    requested = true;
    RequestBroker::Instance().FetchAvatar(
        userName, Size, listener, [this](ImageBuffer image) { SetAvatar(std::move(image)); });
}

void AvatarButton::HandlePress(Point at, int button) {
    if (button == RightButton)
        ShowMenu(at);
    else
        pressed = true;
}

void AvatarButton::HandleRelease(Point, int button) {
    // The exchange clears the flag, so a release without a press on this component does nothing.
    if (button == LeftButton && std::exchange(pressed, false))
        Activate();
}

void AvatarButton::Paint(Graphics& g, Point at) {
    if (avatar)
        g.DrawImage(*avatar, at.X, at.Y);
}

} // namespace ui
