#pragma once

#include "interface/Component.h"

#include <span>
#include <vector>

namespace ui {

/// What windows and panels share: a list of components, the later ones on top. A component and its
/// container may be destroyed in either order.
class Container {
public:
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// Makes a widget that lives until it is discarded or this container is destroyed.
    template <class Widget, class... Arguments>
    Widget& Add(Point position, Point size, Arguments&&... arguments) {
        auto made = std::make_unique<Widget>(position, size, std::forward<Arguments>(arguments)...);
        Widget& widget = *made;
        owned.push_back(std::move(made));
        AddComponent(widget);
        return widget;
    }

    /// Takes out a widget made by `Add`. It is destroyed only after the running event, so an action
    /// may discard its own widget and go on.
    void Discard(Component& component);
    /// Discards every widget of the list and empties it.
    template <class Widget>
    void Discard(std::vector<Widget*>& widgets) {
        for (Widget* widget : widgets)
            Discard(*widget);
        widgets.clear();
    }
    void DiscardAll();

    /// Shows a widget that somebody else owns, unless it is in a container already.
    void AddComponent(Component& component);
    /// Takes a widget out without destroying it. Does nothing when it is not in here.
    void RemoveComponent(Component& component);

    std::span<Component* const> Components() const { return components; }

    /// The window that this is, or lies in.
    virtual Window* HostWindow() = 0;
    /// Where on the screen a component at (0, 0) lies.
    virtual Point ContentOrigin() const = 0;

protected:
    Container() = default;
    ~Container();

    virtual void ComponentAdded(Component& /*component*/) {}
    /// Called while the component is still in the list.
    virtual void ComponentLeaving(Component& component) = 0;

    static bool IsUnlocked(const Component& component) { return !component.Locked; }
    /// The last component that covers `point` and satisfies `eligible`.
    Component* TopmostAt(Point point, bool (*eligible)(const Component&)) const;
    /// Sends the move-inside, enter and leave notices that a move to `at`, in the component's own
    /// coordinates, calls for.
    static void TrackCrossing(Component& component, Point at, Point delta);

private:
    std::vector<Component*> components;
    std::vector<std::unique_ptr<Component>> owned;
};

} // namespace ui
