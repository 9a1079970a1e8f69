#pragma once

#include <functional>
#include <memory>

namespace ui {
class Window;
}

/// Tells a screen that one it opened has closed. The child is still alive, to be asked for its
/// result.
using ControllerCallback = std::function<void()>;

/// The base of the controller of a screen that another screen opens. It owns its view; its opener
/// owns it, and lets go of it on a later tick with `ReleaseIfExited`.
class ChildController {
public:
    ChildController(const ChildController&) = delete;
    ChildController& operator=(const ChildController&) = delete;
    virtual ~ChildController() = default;

    virtual ui::Window& GetView() = 0;

    /// A child that is kept may be shown again after it has exited.
    void Show();
    /// Closes the view and reports to the opener, once for each showing.
    void Dismiss();
    bool HasExited() const { return state == State::Exited; }

protected:
    explicit ChildController(ControllerCallback onClosed = {}) : childClosed(std::move(onClosed)) {}

private:
    enum class State { Open, Reporting, Exited };

    ControllerCallback childClosed;
    State state = State::Open;
};

/// Makes a child in `slot`, in place of any earlier one, and shows it.
template <class Child, class... Arguments>
void OpenChild(std::unique_ptr<Child>& slot, Arguments&&... arguments) {
    slot.reset();
    slot = std::make_unique<Child>(std::forward<Arguments>(arguments)...);
    slot->Show();
}

/// For the opener's tick. True when it destroyed the child.
template <class Child>
bool ReleaseIfExited(std::unique_ptr<Child>& slot) {
    if (!slot || !slot->HasExited())
        return false;
    slot.reset();
    return true;
}
