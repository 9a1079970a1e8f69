// Ownership of a widget or a window by something that may vanish in the middle of one of its
// events, as a script's object does.
#pragma once

#include <memory>

namespace ui {

class Component;
class Window;

/// Takes its object off the screen at once, and destroys it when no event is running. The object's
/// destructor must therefore not reach for the owner.
struct Retire {
    void operator()(Component* component) const;
    void operator()(Window* window) const;
};

template <class T>
using Owned = std::unique_ptr<T, Retire>;

template <class T, class... Arguments>
Owned<T> MakeOwned(Arguments&&... arguments) {
    return Owned<T>(std::make_unique<T>(std::forward<Arguments>(arguments)...).release());
}

} // namespace ui
