#include "dialogs/ChildController.h"

#include "interface/Window.h"

void ChildController::Show() {
    state = State::Open;
    GetView().Show();
}

void ChildController::Dismiss() {
    if (state != State::Open)
        return;
    // Not yet exited: the callback may run frames, and the opener must not destroy this meanwhile.
    state = State::Reporting;
    GetView().Close();
    if (childClosed)
        childClosed();
    if (state == State::Reporting)
        state = State::Exited;
}
