/*
 * Keeps the list that gives the stacking order apart from the list that owns widgets, so borrowed
 * and owned components are handled alike. Adding sets the component's parent and removing clears
 * it, which keeps both sides in step.
 */
#include "interface/Container.h"

#include "interface/WindowManager.h"

#include <algorithm>

namespace ui {

Container::~Container() {
    // The owned widgets are destroyed after this body, and their destructors call Detach; with a
    // null parent that does nothing.
    for (Component* component : components)
        component->parent = nullptr;
}

void Container::Discard(Component& component) {
    RemoveComponent(component);
    const auto entry = std::ranges::find(owned, &component, &std::unique_ptr<Component>::get);
    if (entry == owned.end())
        return;
    // Moved out first, because erasing the entry would otherwise destroy the widget at once.
    std::unique_ptr<Component> discarded = std::move(*entry);
    owned.erase(entry);
    WindowManager::Instance().DestroyAfterEvent(std::move(discarded));
}

void Container::DiscardAll() {
    while (!components.empty())
        Discard(*components.back());
}

void Container::AddComponent(Component& component) {
    if (component.parent)
        return;
    component.parent = this;
    components.push_back(&component);
    ComponentAdded(component);
}

void Container::RemoveComponent(Component& component) {
    if (component.parent != this)
        return;
    ComponentLeaving(component);
    std::erase(components, &component);
    component.parent = nullptr;
}

Component* Container::TopmostAt(Point point, bool (*eligible)(const Component&)) const {
    const auto found = std::find_if(components.rbegin(), components.rend(), [&](Component* each) {
        return eligible(*each) && point.IsInside(each->Position, each->Size);
    });
    return found == components.rend() ? nullptr : *found;
}

void Container::TrackCrossing(Component& component, Point at, Point delta) {
    // Where the mouse was before this move, in the component's own coordinates.
    const bool wasInside = (at - delta).IsInside({}, component.Size);
    if (at.IsInside({}, component.Size)) {
        component.HandleMouseMoveInside(at, delta);
        if (!wasInside)
            component.HandleMouseEnter(at);
    } else if (wasInside) {
        component.HandleMouseLeave(at);
    }
}

} // namespace ui
