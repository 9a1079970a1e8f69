#pragma once

#include "dialogs/ChildController.h"
#include "interface/Window.h"

#include <list>

/// The controllers of screens that are made anew for each showing. Any number may be open at once,
/// even of one kind.
class ChildScreens {
public:
    template <class Child, class... Arguments>
    void Open(Arguments&&... arguments) {
        children.push_back(std::make_unique<Child>(std::forward<Arguments>(arguments)...));
        children.back()->Show();
    }

    /// For a child whose last argument is its `ControllerCallback`. `closed` gets the very child
    /// that has closed.
    template <class Child, class... Arguments>
    void OpenAndThen(std::function<void(Child&)> closed, Arguments&&... arguments) {
        std::unique_ptr<ChildController>& slot = children.emplace_back();
        slot = std::make_unique<Child>(
            std::forward<Arguments>(arguments)...,
            [&slot, closed = std::move(closed)] { closed(static_cast<Child&>(*slot)); });
        slot->Show();
    }

    void ReleaseExited() {
        // Without fast quit, the desktop's close request takes a view away and tells nobody.
        for (const auto& child : children)
            if (child && !child->GetView().IsShown())
                child->Dismiss();
        children.remove_if([](const auto& child) { return !child || child->HasExited(); });
    }

private:
    std::list<std::unique_ptr<ChildController>> children;
};
