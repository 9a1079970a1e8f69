#pragma once

#include "client/requests/RequestListener.h"
#include "interface/Component.h"

namespace ui {

using AvatarButtonAction = std::function<void()>;

/// A user's picture, fetched from the save server on the first tick. Blank until it arrives.
class AvatarButton : public Component {
public:
    AvatarButton(Point position, Point size, std::string user, AvatarButtonAction onActivated = {});

    void SetActionCallback(AvatarButtonAction action) { activated = std::move(action); }
    void SetAvatar(ImageBuffer image) { avatar = std::move(image); }
    void Activate() { Notify(activated); }

    void Update(float dt) override;
    void HandlePress(Point at, int button) override;
    void HandleRelease(Point at, int button) override;

protected:
    void Paint(Graphics& g, Point at) override;

private:
    std::optional<ImageBuffer> avatar;
    std::string userName;
    bool requested = false;
    bool pressed = false;
    AvatarButtonAction activated;
    RequestListener listener;
};

} // namespace ui
