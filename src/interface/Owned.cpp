/*
 * Both deleters take the object out of its host first and then pass ownership to the window
 * manager, which delays the destruction.
 */
#include "interface/Owned.h"

#include "interface/WindowManager.h"

namespace ui {

void Retire::operator()(Component* component) const {
    component->Detach();
    WindowManager::Instance().DestroyAfterEvent(std::unique_ptr<Component>(component));
}

void Retire::operator()(Window* window) const {
    window->End();
    WindowManager::Instance().Unlink(*window);
    WindowManager::Instance().DestroyAfterEvent(std::unique_ptr<Window>(window));
}

} // namespace ui
